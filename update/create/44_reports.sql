-- VellumCare database, schema release 198: report configurations and saved universal reports.
-- One statement per terminator; UTF-8 text with a byte-order mark.


/* JSON report configurations: type 0 title, type 1 parts in PART order */
CREATE TABLE REPORTS (
    REPORTID                         INTEGER NOT NULL,
    RECORDTYPE                       INTEGER DEFAULT 0 NOT NULL,
    PART                             INTEGER DEFAULT 0 NOT NULL,
    CONFIGURATION                    VARCHAR(32762)
)#
ALTER TABLE REPORTS ADD CONSTRAINT PK_REPORTS PRIMARY KEY (REPORTID, RECORDTYPE, PART)#

CREATE TABLE DIC_UNIVERS (
    DIC_UNIVERS_ID                   INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    S_TEXT                           BLOB SUB_TYPE TEXT,
    CHBOX1                           CHAR(1),
    CHBOX3                           CHAR(1),
    CHBOX4                           CHAR(1),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_UNIVERS ADD CONSTRAINT PK_DIC_UNIVERS PRIMARY KEY (DIC_UNIVERS_ID)#
/* keys of saved universal reports: two workstations saving at once never share one */
CREATE SEQUENCE GEN_DIC_UNIVERS_ID#

CREATE TABLE DIC_UNIVERS_COND (
    DIC_UNIVERS_ID                   INTEGER NOT NULL,
    IND1                             INTEGER NOT NULL,
    IND2                             INTEGER NOT NULL,
    VAL1                             VARCHAR(100),
    VAL2                             VARCHAR(1000),
    VAL3                             VARCHAR(1000),
    LAST1                            CHAR(1)
)#
ALTER TABLE DIC_UNIVERS_COND ADD CONSTRAINT PK_DIC_UNIVERS_COND PRIMARY KEY (DIC_UNIVERS_ID, IND1, IND2)#

COMMIT#

/* foreign keys */
ALTER TABLE DIC_UNIVERS_COND ADD CONSTRAINT FK_DIC_UNIVERS_COND_1 FOREIGN KEY (DIC_UNIVERS_ID) REFERENCES DIC_UNIVERS (DIC_UNIVERS_ID) ON DELETE CASCADE ON UPDATE CASCADE#

COMMIT#
