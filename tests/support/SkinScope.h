// The skin every window reads in its constructor, for tests that build
// windows without going through the settings load.
#pragma once

#include "app/GlobalConfig.h"
#include "app/SystemSkin.h"

namespace testsupport {

class SkinScope {
public:
    SkinScope()
    {
        if (!GlobalConfig::m_systemSkin) {
            GlobalConfig::m_systemSkin = new SystemSkin;
            m_owned = true;
        }
    }
    ~SkinScope()
    {
        if (m_owned) {
            delete GlobalConfig::m_systemSkin;
            GlobalConfig::m_systemSkin = nullptr;
        }
    }
    SkinScope(const SkinScope&) = delete;
    SkinScope& operator=(const SkinScope&) = delete;

private:
    bool m_owned = false;
};

} // namespace testsupport
