-- The seed database: every table the program reads and writes, and the two
-- settings rows.  The program itself never creates a table; of the TConfig rows
-- it only puts back a lost 'password' row when the password is changed.
-- Days are stored as text '%Y-%m-%d', times of day as '%H:%M:%S', flags as
-- 1/0; choice values are the displayed texts.

CREATE TABLE TConfig (
  name  TEXT PRIMARY KEY,
  value TEXT
);
INSERT INTO TConfig(name, value) VALUES ('needlogin', 0);
INSERT INTO TConfig(name, value) VALUES ('password', '');

CREATE TABLE TPlan (
  pk               INTEGER PRIMARY KEY,
  title            TEXT,
  desc             TEXT,
  important        TEXT,
  urgency          TEXT,
  beginday         TEXT,
  endday           TEXT,
  begintime        TEXT,
  endtime          TEXT,
  status           TEXT,
  progress         TEXT,
  reminding        INTEGER,
  remindingday     TEXT,
  remindingtime    TEXT,
  category         TEXT,
  repeat           INTEGER,
  repeatetype      INTEGER,
  rbeginday        TEXT,
  rendday          TEXT,
  rcount           INTEGER,
  rscopetype       INTEGER,
  d_value          INTEGER,
  w_value          INTEGER,
  w_w1             INTEGER,
  m_type           INTEGER,
  m_value1         INTEGER,
  m_dayvalue       INTEGER,
  m_value2         INTEGER,
  m_seq            TEXT,
  m_wvalue         TEXT,
  y_type           INTEGER,
  y_value1         TEXT,
  y_dayvalue       INTEGER,
  y_value2         TEXT,
  y_seq            TEXT,
  y_wvalue         TEXT,
  nofify_popwindow INTEGER,
  notify_audio     INTEGER,
  w_w2             INTEGER,
  w_w3             INTEGER,
  w_w4             INTEGER,
  w_w5             INTEGER,
  w_w6             INTEGER,
  w_w7             INTEGER,
  parent           TEXT,
  rcounted         INTEGER
);
CREATE INDEX TPlan_beginday ON TPlan(beginday);
-- The reminder check reads through this one (its where and its order).
CREATE INDEX TPlan_reminder ON TPlan(reminding, remindingday, remindingtime, title);
CREATE INDEX TPlan_parent ON TPlan(parent);

CREATE TABLE TMemo (
  pk         INTEGER PRIMARY KEY,
  title      TEXT,
  desc       TEXT,
  beginday   TEXT,
  category   TEXT,
  desc_text  TEXT,
  createtime TEXT
);
-- The memo list reads every column but desc, and reads them from this index
-- in its order, never from the rows: a row's body, a rich-text document with
-- its pictures, runs over many pages, and the columns stored after it are
-- reached only through them.  The category lists read the other index alone.
CREATE INDEX TMemo_list ON TMemo(beginday, createtime, title, category, desc_text);
CREATE INDEX TMemo_category ON TMemo(category);

CREATE TABLE TFellow (
  pk            INTEGER PRIMARY KEY,
  name          TEXT,
  nickname      TEXT,
  importance    TEXT,
  sex           TEXT,
  birthday      TEXT,
  birthdaytype  INTEGER,
  marriage      TEXT,
  health        TEXT,
  mobile        TEXT,
  bkphone       TEXT,
  homephone     TEXT,
  corpphone     TEXT,
  fax           TEXT,
  otherphone    TEXT,
  homeaddr      TEXT,
  corpaddr      TEXT,
  corporation   TEXT,
  department    TEXT,
  headship      TEXT,
  email         TEXT,
  nativeplace   TEXT,
  qq            TEXT,
  msn           TEXT,
  gtalk         TEXT,
  school        TEXT,
  speciality    TEXT,
  trainingexp   TEXT,
  jobexp        TEXT,
  hobby         TEXT,
  taboo         TEXT,
  folk          TEXT,
  shengxiao     TEXT,
  constellation TEXT,
  boodtype      TEXT,
  personality   TEXT,
  remark        TEXT,
  category      TEXT,
  remindingday  TEXT,
  remindingtime TEXT
);
CREATE INDEX TFellow_name ON TFellow(name);
-- The reminder check's due and passed birthdays, solar and lunar apart.
CREATE INDEX TFellow_reminder ON TFellow(birthdaytype, remindingday, remindingtime, name);

CREATE TABLE TFellowContact (
  pk          INTEGER PRIMARY KEY,
  fellowpk    TEXT,
  contactday  TEXT,
  contacttype TEXT,
  contactdesc TEXT
);
CREATE INDEX TFellowContact_fellowpk ON TFellowContact(fellowpk);

-- value keeps the amount exactly as typed (280.50 keeps its zero); the pane
-- reads it as a number for its totals.
CREATE TABLE TFinance (
  pk       INTEGER PRIMARY KEY,
  whichday TEXT,
  type     TEXT,
  category TEXT,
  value    TEXT,
  desc     TEXT
);
CREATE INDEX TFinance_whichday ON TFinance(whichday);
