#include "settings/TipsDialog.h"

#include <cstdlib>
#include <ctime>

#include <wx/intl.h>

#include "app/DialogKeys.h"
#include "app/GlobalConfig.h"
#include "app/SystemSkin.h"

TipsDialog::TipsDialog(wxWindow* parent)
    : UI_TipsDialog(parent, wxID_ANY, _(L"提示与技巧"), wxDefaultPosition, wxSize(-1, -1),
                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                    wxS("wn_tips"))
{
    m_tips.Add(_(L"快捷键 \n\n 记事：Ctrl+1 \n 计划：Ctrl+2 \n 人脉：Ctrl+3 \n 收支：Ctrl+4 \n\n"));
    m_tips.Add(_(L"快捷键 \n\n 设置：Alt+4 \n 今日提醒：Alt+6 \n 日历转换：Alt+7 \n 帮助：F1 \n 全屏：F12 \n"));
    m_tips.Add(_(L"自动备份 \n\n 你可以通过系统设置，设置系统自动备份数据库\n"));
    m_tips.Add(_(L"无需登录 \n\n 你可以通过系统设置，设置启动时不显示登录窗口，运行软件，无需输入密码直接进入工作界面\n "));
    m_tips.Add(_(L"人脉 \n\n 记录人脉的生日时，可以指定为阴历生日，系统照样可以在他生日的当天提醒你\n"));
    m_tips.Add(_(L"记事 \n\n 你可以在其他的地方复制文字或者图片，然后在记事中粘贴\n"));
    m_tips.Add(_(L"自动记录分类 \n\n 系统会自动搜索现有的分类标签填充分类对话框"));
    m_tips.Add(_(L"设置默认首页 \n\n 你可以通过系统设置，设置默认的工作界面，可以是记事，计划，人脉或者收支"));
    m_tipCount = int(m_tips.size());

    m_showAtStartupCheck->SetValue(GlobalConfig::m_showTips);
    std::srand(unsigned(std::time(nullptr)));
    m_currentTip = std::rand() % m_tipCount;
    ShowTip();
    ApplySkin();
    CloseOnEscape(this);
}

void TipsDialog::ShowTip()
{
    m_tipText->SetValue(m_tips[m_currentTip]);
}

void TipsDialog::ApplySkin()
{
    // Every row is coloured as well: a GTK panel paints no background of its
    // own, and where the input method gives the tip text a window of its own
    // on the X server, the heading row gets one too, which the dialog's colour
    // never reaches: the row showed whatever lay beneath, black at start-up.
    PaintSkin({this, m_headingPanel, m_tipPanel, m_buttonPanel}, {});
}

void TipsDialog::OnShowAtStartup(wxCommandEvent&)
{
    GlobalConfig::m_showTips = m_showAtStartupCheck->GetValue();
    GlobalConfig::SaveConfig();
}

void TipsDialog::OnPrevTip(wxCommandEvent&)
{
    m_currentTip = m_currentTip == 0 ? m_tipCount - 1 : m_currentTip - 1;
    ShowTip();
}

void TipsDialog::OnNextTip(wxCommandEvent&)
{
    m_currentTip = m_currentTip == m_tipCount - 1 ? 0 : m_currentTip + 1;
    ShowTip();
}

void TipsDialog::OnCloseButton(wxCommandEvent&)
{
    EndModal(0);
}
