-- VellumCare database, schema release 198: program settings, users, rights, audit log and bookkeeping tables.
-- One statement per terminator; UTF-8 text with a byte-order mark.


/* one row (id 0): working date, installation prefix, version stamp */
CREATE TABLE PRG_TUNING (
    PRG_TUNING_ID                    INTEGER NOT NULL,
    SYST_DATE                        DATE,
    PA_OBL                           INTEGER,
    PA_NOM_U                         INTEGER,
    GDB_VER                          VARCHAR(50),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE PRG_TUNING ADD CONSTRAINT PK_PRG_TUNING PRIMARY KEY (PRG_TUNING_ID)#

/* one row (id 0): maintenance date, audit-log switch (0 off, 1 on, 2 suspended) */
CREATE TABLE PRG_TUNING2 (
    PRG_TUNING2_ID                   INTEGER NOT NULL,
    GBAK_LAST                        TIMESTAMP,
    IS_REG_LOG                       SMALLINT DEFAULT 0,
    REG_LOG_MAX_COUNT                INTEGER,
    ORGANIZATION                     VARCHAR(1000),
    PIB                              VARCHAR(1000),
    KOMENTAR                         VARCHAR(1000)
)#
ALTER TABLE PRG_TUNING2 ADD CONSTRAINT PK_PRG_TUNING2 PRIMARY KEY (PRG_TUNING2_ID)#

CREATE TABLE USR$USERS (
    LOGIN                            VARCHAR(32) NOT NULL,
    NAME                             VARCHAR(256),
    DIC_OBLAST_ID                    KOD,
    GRUPPA                           KOD,
    TERRITORIY                       KOD,
    NOM_USTAN                        KOD
)#
ALTER TABLE USR$USERS ADD CONSTRAINT PK_USR$USERS PRIMARY KEY (LOGIN)#

CREATE TABLE USR$ACCESS (
    USERNAME                         VARCHAR(32) NOT NULL,
    ACCESSID                         INTEGER NOT NULL,
    ACCESSACTION                     INTEGER NOT NULL,
    ACCESSCONDITION                  VARCHAR(1000)
)#
ALTER TABLE USR$ACCESS ADD CONSTRAINT PK_USR$ACCESS PRIMARY KEY (USERNAME, ACCESSID, ACCESSACTION)#

/* messages of the register verification; no key (ID4 is empty for institutions) */
CREATE TABLE USR$MESSAGES (
    ID0                              INTEGER,
    ID1                              INTEGER,
    ID2                              INTEGER,
    ID3                              INTEGER,
    ID4                              INTEGER,
    ID5                              INTEGER,
    ID6                              INTEGER,
    ID7                              INTEGER,
    IDTYPE                           INTEGER,
    MESSAGETYPE                      INTEGER,
    MESSAGETEXT                      VARCHAR(4000)
)#

/* users of a local (serverless) connection; the password is scrambled by the program */
CREATE TABLE REG_USERS (
    LOG_IN                           VARCHAR(32) NOT NULL,
    PASS_WORD                        VARCHAR(64),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_USERS ADD CONSTRAINT PK_REG_USERS PRIMARY KEY (LOG_IN)#

CREATE TABLE REG_ROLE (
    REG_ROLE_ID                      INTEGER NOT NULL,
    NAME                             VARCHAR(32) NOT NULL,
    DESCRIPTION                      VARCHAR(255),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_ROLE ADD CONSTRAINT PK_REG_ROLE PRIMARY KEY (REG_ROLE_ID)#
ALTER TABLE REG_ROLE ADD CONSTRAINT UNQ_REG_ROLE_1 UNIQUE (NAME)#
CREATE SEQUENCE GEN_REG_ROLE_ID#
CREATE TRIGGER REG_ROLE_ID FOR REG_ROLE ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.REG_ROLE_ID IS NULL) THEN
    NEW.REG_ROLE_ID = NEXT VALUE FOR GEN_REG_ROLE_ID;
END#

/* audit log written by the register triggers */
CREATE TABLE REG_LOG (
    ID                               INTEGER NOT NULL,
    DIC_OBLAST_ID                    INTEGER,
    GRUPPA                           INTEGER,
    TERRITORIY                       INTEGER,
    NOM_USTAN                        INTEGER,
    TABLE_NAME                       VARCHAR(32),
    OPERATION                        SMALLINT,
    REG_KADR_PD_ID                   INTEGER,
    REG_ID                           INTEGER,
    NAME                             VARCHAR(1000),
    USER_NAME                        VARCHAR(32),
    DATE_TIME                        TIMESTAMP
)#
ALTER TABLE REG_LOG ADD CONSTRAINT PK_REG_LOG PRIMARY KEY (ID)#
CREATE SEQUENCE GEN_REG_LOG_ID#
CREATE TRIGGER REG_LOG_ID FOR REG_LOG ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    NEW.ID = NEXT VALUE FOR GEN_REG_LOG_ID;
END#
/* the audit viewer filters the log by dates, newest first */
CREATE DESCENDING INDEX IDX_REG_LOG_DATE_TIME ON REG_LOG (DATE_TIME)#

CREATE TABLE DIC_TABLES (
    DIC_TABLES_ID                    INTEGER NOT NULL,
    NAZVA                            VARCHAR(32),
    NAZVA_RUS                        VARCHAR(1000),
    ISDIC                            SMALLINT,
    VERSION                          INTEGER,
    PRIVILEGE_GROUP                  VARCHAR(100),
    PRIVILEGE_GROUP_ORDER            INTEGER,
    ISEXPORT                         SMALLINT,
    ISSELECT                         SMALLINT,
    ISSELECT1                        SMALLINT,
    ISCORRECT                        INTEGER,
    ISRECODE                         INTEGER,
    ISCASERECODE                     INTEGER,
    COR_PREFIX                       INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TABLES ADD CONSTRAINT PK_DIC_TABLES PRIMARY KEY (DIC_TABLES_ID)#

CREATE TABLE DIC_FIELDS (
    DIC_TABLES_ID                    INTEGER NOT NULL,
    DIC_FIELDS_ID                    INTEGER NOT NULL,
    NAZVA                            VARCHAR(32),
    NAZVA_RUS                        VARCHAR(1000),
    CHECK_TYPE                       INTEGER,
    CONTROL_TYPE                     INTEGER,
    CHECK_CONDITION                  VARCHAR(1000),
    ISEXPORT                         SMALLINT,
    DEFVALUE                         VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_FIELDS ADD CONSTRAINT PK_DIC_FIELDS PRIMARY KEY (DIC_TABLES_ID, DIC_FIELDS_ID)#

/* stored declension forms; institution key 0 for dictionaries, region 100 for all regions */
CREATE TABLE DICTIONARYALTER (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    DICTIONARYID                     INTEGER NOT NULL,
    DICTIONARYNAME                   VARCHAR(32) NOT NULL,
    FIELD                            VARCHAR(32) NOT NULL,
    ALTERWORD                        VARCHAR(2000)
)#
ALTER TABLE DICTIONARYALTER ADD CONSTRAINT PK_DICTIONARYALTER PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, DICTIONARYID, DICTIONARYNAME, FIELD)#

COMMIT#

/* foreign keys */
ALTER TABLE DIC_FIELDS ADD CONSTRAINT FK_DIC_FIELDS_1 FOREIGN KEY (DIC_TABLES_ID) REFERENCES DIC_TABLES (DIC_TABLES_ID) ON DELETE CASCADE ON UPDATE CASCADE#

COMMIT#
