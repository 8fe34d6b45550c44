-- VellumCare database, schema release 198: vacation schedules and monthly work schedules.
-- One statement per terminator; UTF-8 text with a byte-order mark.


/* vacation schedules; the id comes from a generator */
CREATE TABLE REG_VACATION (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_VACATION_ID                  INTEGER NOT NULL,
    REPDATE                          DATE,
    REPORT_YEAR                      INTEGER,
    REG_VACATION_TYPE                SMALLINT,
    SORT_INDEX                       SMALLINT,
    PERSONNEL_STATUS                 VARCHAR(1000),
    SUB_DIC_OBLAST_ID                INTEGER,
    SUB_GRUPPA                       INTEGER,
    SUB_TERRITORIY                   INTEGER,
    SUB_NOM_USTAN                    INTEGER,
    DIC_PODRAZD_ID                   INTEGER,
    RS_DIC_OBLAST_ID                 INTEGER,
    RS_GRUPPA                        INTEGER,
    RS_TERRITORIY                    INTEGER,
    RS_NOM_USTAN                     INTEGER,
    RS_REG_KADR_PD_ID                INTEGER,
    RS_FIO                           VARCHAR(1000),
    RS_POST_NAME                     VARCHAR(1000),
    SH_DIC_OBLAST_ID                 INTEGER,
    SH_GRUPPA                        INTEGER,
    SH_TERRITORIY                    INTEGER,
    SH_NOM_USTAN                     INTEGER,
    SH_REG_KADR_PD_ID                INTEGER,
    SH_FIO                           VARCHAR(1000),
    SH_POST_NAME                     VARCHAR(1000),
    HR_DIC_OBLAST_ID                 INTEGER,
    HR_GRUPPA                        INTEGER,
    HR_TERRITORIY                    INTEGER,
    HR_NOM_USTAN                     INTEGER,
    HR_REG_KADR_PD_ID                INTEGER,
    HR_FIO                           VARCHAR(1000),
    HR_POST_NAME                     VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_VACATION ADD CONSTRAINT PK_REG_VACATION PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_VACATION_ID)#
CREATE SEQUENCE GEN_REG_VACATION_ID#
CREATE TRIGGER REG_VACATION_ID FOR REG_VACATION ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.REG_VACATION_ID IS NULL) THEN
    NEW.REG_VACATION_ID = NEXT VALUE FOR GEN_REG_VACATION_ID;
END#

CREATE TABLE REG_VACATION_DETAILS (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_VACATION_ID                  INTEGER NOT NULL,
    REG_VACATION_DETAILS_ID          INTEGER NOT NULL,
    PD_DIC_OBLAST_ID                 INTEGER,
    PD_GRUPPA                        INTEGER,
    PD_TERRITORIY                    INTEGER,
    PD_NOM_USTAN                     INTEGER,
    REG_KADR_PD_ID                   INTEGER,
    REG_KADR_RABOTA_ID               INTEGER,
    FIO                              VARCHAR(1000),
    DAYS                             INTEGER,
    DATE_FROM                        DATE,
    DATE_TILL                        DATE,
    TRANSFER_DATE_FROM               DATE,
    TRANSFER_DATE_TILL               DATE,
    TRANSFER_ORDER_NUMBER            VARCHAR(32),
    TRANSFER_ORDER_DATE              DATE,
    V_DIC_OBLAST_ID                  INTEGER,
    V_GRUPPA                         INTEGER,
    V_TERRITORIY                     INTEGER,
    V_NOM_USTAN                      INTEGER,
    V_REG_KADR_PD_ID                 INTEGER,
    V_FIO                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_VACATION_DETAILS ADD CONSTRAINT PK_REG_VACATION_DETAILS PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_VACATION_ID, REG_VACATION_DETAILS_ID)#
CREATE SEQUENCE GEN_REG_VACATION_DETAILS_ID#
CREATE TRIGGER REG_VACATION_DETAILS_ID FOR REG_VACATION_DETAILS ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.REG_VACATION_DETAILS_ID IS NULL) THEN
    NEW.REG_VACATION_DETAILS_ID = NEXT VALUE FOR GEN_REG_VACATION_DETAILS_ID;
END#

/* monthly work schedules; the id comes from a generator */
CREATE TABLE REG_SCHEDULE (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_SCHEDULE_ID                  INTEGER NOT NULL,
    SUB_DIC_OBLAST_ID                INTEGER,
    SUB_GRUPPA                       INTEGER,
    SUB_TERRITORIY                   INTEGER,
    SUB_NOM_USTAN                    INTEGER,
    DIC_PODRAZD_ID                   INTEGER,
    REPDATE                          DATE,
    REPORT_YEAR                      INTEGER,
    REPORT_MONTH                     INTEGER,
    DIC_WORK_TYPE_RATE1              INTEGER,
    DIC_WORK_TYPE_RATE075            INTEGER,
    DIC_WORK_TYPE_RATE05             INTEGER,
    DIC_WORK_TYPE_RATE025            INTEGER,
    DIC_WORK_TYPE_DUTY               INTEGER,
    RS_DIC_OBLAST_ID                 INTEGER,
    RS_GRUPPA                        INTEGER,
    RS_TERRITORIY                    INTEGER,
    RS_NOM_USTAN                     INTEGER,
    RS_REG_KADR_PD_ID                INTEGER,
    RS_FIO                           VARCHAR(1000),
    RS_POST_NAME                     VARCHAR(1000),
    SH_DIC_OBLAST_ID                 INTEGER,
    SH_GRUPPA                        INTEGER,
    SH_TERRITORIY                    INTEGER,
    SH_NOM_USTAN                     INTEGER,
    SH_REG_KADR_PD_ID                INTEGER,
    SH_FIO                           VARCHAR(1000),
    SH_POST_NAME                     VARCHAR(1000),
    HR_DIC_OBLAST_ID                 INTEGER,
    HR_GRUPPA                        INTEGER,
    HR_TERRITORIY                    INTEGER,
    HR_NOM_USTAN                     INTEGER,
    HR_REG_KADR_PD_ID                INTEGER,
    HR_FIO                           VARCHAR(1000),
    HR_POST_NAME                     VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_SCHEDULE ADD CONSTRAINT PK_REG_SCHEDULE PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_SCHEDULE_ID)#
CREATE SEQUENCE GEN_REG_SCHEDULE_ID#
CREATE TRIGGER REG_SCHEDULE_ID FOR REG_SCHEDULE ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.REG_SCHEDULE_ID IS NULL) THEN
    NEW.REG_SCHEDULE_ID = NEXT VALUE FOR GEN_REG_SCHEDULE_ID;
END#

/* days of a work schedule; the id is assigned on insert */
CREATE TABLE REG_SCHEDULE_DETAILS (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_SCHEDULE_ID                  INTEGER NOT NULL,
    REG_SCHEDULE_DETAILS_ID          INTEGER NOT NULL,
    PD_DIC_OBLAST_ID                 INTEGER,
    PD_GRUPPA                        INTEGER,
    PD_TERRITORIY                    INTEGER,
    PD_NOM_USTAN                     INTEGER,
    REG_KADR_PD_ID                   INTEGER,
    REG_KADR_RABOTA_ID               INTEGER,
    FIO                              VARCHAR(1000),
    REPORT_DAY                       SMALLINT,
    START_H                          SMALLINT,
    START_M                          SMALLINT,
    FINISH_H                         SMALLINT,
    FINISH_M                         SMALLINT,
    BREAK_H                          SMALLINT,
    BREAK_M                          SMALLINT,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_SCHEDULE_DETAILS ADD CONSTRAINT PK_REG_SCHEDULE_DETAILS PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_SCHEDULE_ID, REG_SCHEDULE_DETAILS_ID)#
CREATE SEQUENCE GEN_REG_SCHEDULE_DETAILS_ID#
CREATE TRIGGER REG_SCHEDULE_DETAILS_ID FOR REG_SCHEDULE_DETAILS ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.REG_SCHEDULE_DETAILS_ID IS NULL) THEN
    NEW.REG_SCHEDULE_DETAILS_ID = NEXT VALUE FOR GEN_REG_SCHEDULE_DETAILS_ID;
END#

COMMIT#

/* foreign keys */
ALTER TABLE REG_VACATION ADD CONSTRAINT FK_REG_VACATION_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN) REFERENCES REG_USTAN (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_VACATION_DETAILS ADD CONSTRAINT FK_REG_VACATION_DETAILS_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_VACATION_ID) REFERENCES REG_VACATION (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_VACATION_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_SCHEDULE ADD CONSTRAINT FK_REG_SCHEDULE_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN) REFERENCES REG_USTAN (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_SCHEDULE_DETAILS ADD CONSTRAINT FK_REG_SCHEDULE_DETAILS_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_SCHEDULE_ID) REFERENCES REG_SCHEDULE (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_SCHEDULE_ID) ON DELETE CASCADE ON UPDATE CASCADE#

COMMIT#
