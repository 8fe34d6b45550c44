-- VellumCare database, schema release 198: worker cards and the registers of the card.
-- One statement per terminator; UTF-8 text with a byte-order mark.


CREATE TABLE REG_KADR_PD (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    TAB_NOM                          VARCHAR(20),
    FIO                              VARCHAR(256),
    PRIZVISCHE                       VARCHAR(100),
    IMYA                             VARCHAR(100),
    POBATKOVI                        VARCHAR(100),
    SEX                              VARCHAR(10),
    NARODG_DATE                      DATE,
    NARODG_MISCE                     VARCHAR(1000),
    IDENT_KOD                        VARCHAR(10),
    MED_KOD                          VARCHAR(20),
    DIC_STAN_ZAPISI_ID               INTEGER,
    DIC_ROD_STAN_ID                  INTEGER,
    GROMAD_UKR                       VARCHAR(3),
    DIC_MED_PRAC_ID                  INTEGER,
    DIC_MED_PRAC_ID2                 INTEGER,
    DIC_SPEC_ID                      INTEGER,
    DIC_SPEC_ID2                     INTEGER,
    DIC_KATEG_ID                     INTEGER,
    K4_PROF                          INTEGER,
    IS_AUTO                          CHAR(1),
    NOM_STR                          INTEGER,
    RESEARCH_INSTITUTE               SMALLINT,
    REG_KADR_OBRAZ_ID                INTEGER,
    REG_KADR_RABOTA_ID               INTEGER,
    REG_KADR_ATTEST_ID               INTEGER,
    PASPORT_SER                      VARCHAR(10),
    PASPORT_NOM                      VARCHAR(20),
    PASPORT_ZAP                      VARCHAR(20),
    PASPORT_VID_DATE                 DATE,
    PASPORT_VID_KIM                  VARCHAR(1000),
    VID_NA_PROG                      VARCHAR(3),
    VID_NA_PROG_NOM_DOV              VARCHAR(32),
    VID_NA_PROG_DOV_KIM              VARCHAR(1000),
    VID_NA_PROG_DOV_DATE             DATE,
    VID_NA_PROG_DOV_DO_DATE          DATE,
    PROPISKA                         VARCHAR(1000),
    PROP_IND                         VARCHAR(10),
    PROP_DIC_OBLAST_ID               INTEGER,
    PROP_DIC_RAYON_USTAN_ID          INTEGER,
    PROP_DIC_NAS_PUNKT_ID            INTEGER,
    ADRES                            VARCHAR(1000),
    ADRES_IND                        VARCHAR(10),
    ADRES_DIC_OBLAST_ID              INTEGER,
    ADRES_DIC_RAYON_USTAN_ID         INTEGER,
    ADRES_DIC_NAS_PUNKT_ID           INTEGER,
    GITLO                            VARCHAR(3),
    DIC_GITLO_ID                     INTEGER,
    NA_OBLIKU_Z_DATE                 DATE,
    HOUSE_ORDER_NUMBER               VARCHAR(32),
    HOUSE_ORDER_DATE                 DATE,
    TEL                              VARCHAR(32),
    TEL_RAB1                         VARCHAR(32),
    TEL_RAB2                         VARCHAR(32),
    TEL_MOB                          VARCHAR(32),
    EMAIL                            VARCHAR(100),
    PRINTHOMEPHONE                   SMALLINT,
    PRINTWORKPHONE                   SMALLINT,
    T2_DATE                          DATE,
    PRIN_DATE                        DATE,
    PRIN_NAKAZ_NOM                   VARCHAR(32),
    PRIN_NAKAZ_DATA                  DATE,
    ZVILN_DATA                       DATE,
    ZVILN_NAKAZ_NOM                  VARCHAR(32),
    ZVILN_NAKAZ_DATA                 DATE,
    TRUD_SER                         VARCHAR(10),
    TRUD_NOM                         VARCHAR(20),
    TRUD_DATE                        DATE,
    STAG_YEAR                        INTEGER,
    STAG_MONTH                       INTEGER,
    STAG_DAY                         INTEGER,
    SVID_SER                         VARCHAR(10),
    SVID_NOM                         VARCHAR(20),
    SVID_DATE                        DATE,
    P2_LAST_JOB                      VARCHAR(1000),
    P2_LAST_JOB_DISMISS_DATE         DATE,
    P2_LAST_POST                     VARCHAR(1000),
    P2_DISMISS_REASON                VARCHAR(1000),
    AFTEREDU                         SMALLINT,
    PHOTO                            BLOB SUB_TYPE BINARY,
    PHOTO_EXT                        VARCHAR(10),
    TRG                              CHAR(1),
    MASTERID                         VARCHAR(48),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_PD ADD CONSTRAINT PK_REG_KADR_PD PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID)#

/* posts held by a worker; TRG is written by the program (1 changed, 2 about to be deleted) */
CREATE TABLE REG_KADR_RABOTA (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_RABOTA_ID               INTEGER NOT NULL,
    NOVIY                            VARCHAR(3),
    DIC_TIP_SUMIS_ID                 INTEGER,
    STAVKA                           NUMERIC(15,2),
    STAN_ZAPISI                      CHAR(1),
    POSTIYNO                         VARCHAR(20),
    ZA_OSN                           VARCHAR(3),
    REG_KADR_PD_ID_V                 INTEGER,
    V_DIC_OBLAST_ID                  INTEGER,
    V_GRUPPA                         INTEGER,
    V_TERRITORIY                     INTEGER,
    V_NOM_USTAN                      INTEGER,
    TEMP_DATE                        DATE,
    PRIYIOM_DATE_ON                  DATE,
    PRIYIOM_DATE_OFF                 DATE,
    VIPROBUV                         VARCHAR(20),
    NEPOLNIY                         VARCHAR(100),
    ORG_DIC_OBLAST_ID                INTEGER,
    ORG_GRUPPA                       INTEGER,
    ORG_TERRITORIY                   INTEGER,
    ORG_NOM_USTAN                    INTEGER,
    REG_SHTAT_ID                     INTEGER,
    NAZVA_ORG                        VARCHAR(1000),
    NAZVA_PODR                       VARCHAR(1000),
    NAZVA_POS                        VARCHAR(1000),
    NAZVA_POS_SHTAT                  VARCHAR(1000),
    NAZVA_SPEC                       VARCHAR(1000),
    NAZVA_TIP_PRAC                   VARCHAR(1000),
    NAZVA_MED_PRAC                   VARCHAR(1000),
    K_SKLAD                          VARCHAR(20),
    DIC_KATEG_ID                     INTEGER,
    REG_KADR_ATTEST_ID               INTEGER,
    ATTEST_DIC_OBLAST_ID             INTEGER,
    ATTEST_GRUPPA                    INTEGER,
    ATTEST_TERRITORIY                INTEGER,
    ATTEST_NOM_USTAN                 INTEGER,
    ATTEST_REG_KADR_PD_ID            INTEGER,
    INTERN_DIC_OBLAST_ID             INTEGER,
    INTERN_GRUPPA                    INTEGER,
    INTERN_TERRITORIY                INTEGER,
    INTERN_NOM_USTAN                 INTEGER,
    INTERN_REG_SHTAT_ID              INTEGER,
    DIC_SHKIDL_ID                    INTEGER,
    DIC_WORK_TYPE_ID                 INTEGER,
    DIC_VIDPUSTKA_VID_ID             INTEGER,
    NAKAZ_NOM                        VARCHAR(32),
    NAKAZ_DATA                       DATE,
    DIC_GR_NAKAZ_ID                  INTEGER,
    DIC_GR_PITAN_ID                  INTEGER,
    DIC_TIP_DOGOV_ID                 INTEGER,
    REG_NAKAZ_ID                     INTEGER,
    REG_NAKAZ_TXT_ID                 INTEGER,
    REG_NAKAZ_TXT_P_ID               INTEGER,
    DIC_GR_NAKAZ_ID2                 INTEGER,
    DIC_TXT_NAKAZ_ID                 INTEGER,
    NAKAZ_NOM0                       VARCHAR(32),
    NAKAZ_DATA0                      DATE,
    DIC_GR_NAKAZ_ID0                 INTEGER,
    DIC_GR_PITAN_ID0                 INTEGER,
    DIC_TIP_DOGOV_ID0                INTEGER,
    REG_NAKAZ_ID0                    INTEGER,
    REG_NAKAZ_TXT_ID0                INTEGER,
    REG_NAKAZ_TXT_P_ID0              INTEGER,
    DIC_GR_NAKAZ_ID20                INTEGER,
    ZVILN_DATA                       DATE,
    ZVILN_NAKAZ_NOM                  VARCHAR(32),
    ZVILN_NAKAZ_DATA                 DATE,
    TAB_NOM                          VARCHAR(20),
    IN_TRUD                          VARCHAR(3),
    IN_P2                            VARCHAR(3),
    TRG                              CHAR(1),
    AUTO_HAND                        CHAR(1),
    PROCENT                          DOUBLE PRECISION,
    VIDP_OSN_DNI                     INTEGER,
    DIC_VIDPUSTKA_VID_ID1            INTEGER,
    VIDP_DOD_DNI1                    INTEGER,
    DIC_VIDPUSTKA_VID_ID2            INTEGER,
    VIDP_DOD_DNI2                    INTEGER,
    E_HEALTH_REQUEST_ID              VARCHAR(64),
    E_HEALTH_ID                      VARCHAR(64),
    NOTES                            VARCHAR(512),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_RABOTA ADD CONSTRAINT PK_REG_KADR_RABOTA PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_RABOTA_ID)#
/* the posts on a staff row (staff lists, recalculation, rate counts) */
CREATE INDEX IX_REG_KADR_RABOTA_SHTAT ON REG_KADR_RABOTA (ORG_DIC_OBLAST_ID, ORG_GRUPPA, ORG_TERRITORIY, ORG_NOM_USTAN, REG_SHTAT_ID)#
/* the staff-type names of the posts (the start's check of the names, name by name) */
CREATE INDEX IX_REG_KADR_RABOTA_MED_PRAC ON REG_KADR_RABOTA (NAZVA_MED_PRAC)#
/* the records of an order's items (the order's workers, an item's links) */
CREATE INDEX IX_REG_KADR_RABOTA_ORDER0 ON REG_KADR_RABOTA (DIC_GR_NAKAZ_ID0, REG_NAKAZ_ID0, DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_NAKAZ_TXT_ID0, REG_NAKAZ_TXT_P_ID0)#
CREATE INDEX IX_REG_KADR_RABOTA_ORDER ON REG_KADR_RABOTA (DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID)#

CREATE TABLE REG_KADR_RABOTA_TEMP (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_RABOTA_TEMP_ID          INTEGER NOT NULL,
    DISCARD_DATE                     DATE,
    DISCARD_NAKAZ_NOM                VARCHAR(32),
    DISCARD_NAKAZ_DATE               DATE,
    RECOVER_DATE                     DATE,
    RECOVER_NAKAZ_NOM                VARCHAR(32),
    RECOVER_NAKAZ_DATE               DATE,
    STATE                            SMALLINT,
    NAZVA_PODR                       VARCHAR(1000),
    NAZVA_POS                        VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_RABOTA_TEMP ADD CONSTRAINT PK_REG_KADR_RABOTA_TEMP PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_RABOTA_TEMP_ID)#

CREATE TABLE REG_KADR_OBRAZ (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_OBRAZ_ID                INTEGER NOT NULL,
    DIC_DIPLOM_ID                    INTEGER,
    DIC_RIVEN_OSVIT_ID               INTEGER,
    DIC_INSTITUT_ID                  INTEGER,
    NAZVA_INSTITUT                   VARCHAR(1000),
    DIPLOM_SER                       VARCHAR(10),
    DIPLOM_NOM                       VARCHAR(20),
    DIPLOM_VID_DATE                  DATE,
    DIPLOM_VIDZNAKA                  VARCHAR(3),
    VID_NAVCH                        VARCHAR(20),
    FORM_NAVCH                       VARCHAR(20),
    DIC_SPEC_DIPL_ID                 INTEGER,
    NAZVA_SPEC_DIPL                  VARCHAR(1000),
    DIC_KVAL_DIPL_ID                 INTEGER,
    NAZVA_KVAL_DIPL                  VARCHAR(1000),
    DIPLOM_LEGAL                     VARCHAR(3),
    RISH_NOM                         VARCHAR(12),
    RISH_DATE                        DATE,
    DIC_MOVA_ID                      INTEGER,
    MOVA_STUP                        VARCHAR(100),
    MED_NOT                          VARCHAR(20),
    HIGHER_EDUCATION_LEVEL           SMALLINT,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_OBRAZ ADD CONSTRAINT PK_REG_KADR_OBRAZ PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_OBRAZ_ID)#

/* DIC_KATEG_ID 0 means no category chosen */
CREATE TABLE REG_KADR_ATTEST (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_ATTEST_ID               INTEGER NOT NULL,
    DIC_KATEG_ID                     INTEGER,
    KATEGORIYA_TIP                   VARCHAR(20),
    DIC_SPEC_ID                      INTEGER,
    NAZVA_SPEC                       VARCHAR(1000),
    DIC_A_ORGAN_ID                   INTEGER,
    A_ORGAN_TXT                      VARCHAR(1000),
    ATTEST_NAKAZ_NOM                 VARCHAR(32),
    ATTEST_NAKAZ_DATE                DATE,
    ATTEST_DATE                      DATE,
    TERMIN_DATE_TO                   DATE,
    TERMIN_NAKAZ_NOM                 VARCHAR(32),
    TERMIN_NAKAZ_DATE                DATE,
    AUTO_HAND                        CHAR(1),
    DIC_GR_NAKAZ_ID                  INTEGER,
    REG_NAKAZ_ID                     INTEGER,
    REG_NAKAZ_TXT_ID                 INTEGER,
    REG_NAKAZ_TXT_P_ID               INTEGER,
    CERTIFICATE_NUM_A                VARCHAR(32),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_ATTEST ADD CONSTRAINT PK_REG_KADR_ATTEST PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_ATTEST_ID)#
/* the records of an order's items (the order's workers, an item's links) */
CREATE INDEX IX_REG_KADR_ATTEST_ORDER ON REG_KADR_ATTEST (DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID)#

CREATE TABLE REG_KADR_KVAL (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_KVAL_ID                 INTEGER NOT NULL,
    DIC_SPEC_ID                      INTEGER,
    NAZVA_SPEC                       VARCHAR(1000),
    NAZVA_CIKL                       VARCHAR(1000),
    DIC_PROHODG_ID                   INTEGER,
    NAZVA_PROHODG                    VARCHAR(1000),
    DIC_VID_PIDG_ID                  INTEGER,
    PROHOD_DATE_FROM                 DATE,
    PROHOD_DATE_TO                   DATE,
    CERTIFICATE_NUM_K                VARCHAR(32),
    POINTS                           INTEGER,
    DIC_GR_NAKAZ_ID                  INTEGER,
    REG_NAKAZ_ID                     INTEGER,
    REG_NAKAZ_TXT_ID                 INTEGER,
    REG_NAKAZ_TXT_P_ID               INTEGER,
    NAKAZ_NOM                        VARCHAR(32),
    NAKAZ_DATA                       DATE,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_KVAL ADD CONSTRAINT PK_REG_KADR_KVAL PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_KVAL_ID)#
/* the records of an order's items (the order's workers, an item's links) */
CREATE INDEX IX_REG_KADR_KVAL_ORDER ON REG_KADR_KVAL (DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID)#

/* name under which the certificates of a worker were found */
CREATE TABLE REG_KADR_KVAL_MAPPING (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    FIO                              VARCHAR(1000),
    DATE_INST                        TIMESTAMP
)#
ALTER TABLE REG_KADR_KVAL_MAPPING ADD CONSTRAINT PK_REG_KADR_KVAL_MAPPING PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID)#

CREATE TABLE REG_KADR_KATEG (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_KATEG_ID                INTEGER NOT NULL,
    DIC_INVALIDNIST_ID               INTEGER,
    INVAL_DATE_FROM                  DATE,
    INVAL_DATE_TO                    DATE,
    POSV_SER                         VARCHAR(10),
    POSV_NOM                         VARCHAR(20),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_KATEG ADD CONSTRAINT PK_REG_KADR_KATEG PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_KATEG_ID)#

/* vacations; K4_PROF has no foreign key (the post classifier looks it up itself) */
CREATE TABLE REG_KADR_VIDP (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_VIDP_ID                 INTEGER NOT NULL,
    REG_KADR_RABOTA_ID               INTEGER,
    REG_KEY_RABOTA_ID                INTEGER,
    NAZVA_PODR                       VARCHAR(1000),
    NAZVA_DOLGN                      VARCHAR(1000),
    DIC_VIDPUSTKA_VID_ID             INTEGER,
    PERIOD_DATE_FROM                 DATE,
    PERIOD_DATE_TO                   DATE,
    VIDP_DATE_FROM                   DATE,
    VIDP_DATE_TO                     DATE,
    VIDP_KILK_DNIV                   INTEGER,
    VIKOR_DNI                        INTEGER,
    OSTAL_DNI                        INTEGER,
    OSTAL_DNI_BEGIN                  INTEGER,
    VIKORISTAV                       VARCHAR(32),
    KOMP_DNI                         INTEGER,
    OTZIV_DATE_FROM                  DATE,
    OTZIV_DATE_TO                    DATE,
    OTZIV_DNI                        INTEGER,
    SUBDAYS                          INTEGER,
    ADDDAYS                          INTEGER,
    NAKAZ_NOM                        VARCHAR(32),
    NAKAZ_DATA                       DATE,
    DIC_GR_NAKAZ_ID                  INTEGER,
    REG_NAKAZ_ID                     INTEGER,
    REG_NAKAZ_TXT_ID                 INTEGER,
    REG_NAKAZ_TXT_P_ID               INTEGER,
    AUTO_HAND                        CHAR(1),
    K4_PROF                          INTEGER,
    DIC_PIDSTAVA_ID                  INTEGER,
    MATERIALHELP                     SMALLINT,
    NOTES                            VARCHAR(512),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_VIDP ADD CONSTRAINT PK_REG_KADR_VIDP PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_VIDP_ID)#
/* the records of an order's items (the order's workers, an item's links) */
CREATE INDEX IX_REG_KADR_VIDP_ORDER ON REG_KADR_VIDP (DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID)#
/* the vacations of a post, and those of no post */
CREATE INDEX IX_REG_KADR_VIDP_POST ON REG_KADR_VIDP (REG_KADR_RABOTA_ID, DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID)#

/* pay components of a post; removed with the post */
CREATE TABLE REG_KADR_OPL (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_OPL_ID                  INTEGER NOT NULL,
    ORG_DIC_OBLAST_ID                INTEGER,
    ORG_GRUPPA                       INTEGER,
    ORG_TERRITORIY                   INTEGER,
    ORG_NOM_USTAN                    INTEGER,
    ORG_REG_KADR_PD_ID               INTEGER,
    REG_KADR_RABOTA_ID               INTEGER,
    DIC_OPL_ID                       INTEGER,
    PROCENT                          DOUBLE PRECISION,
    SUMMA                            NUMERIC(15,2),
    STAVKA                           NUMERIC(15,2),
    AUTO_HAND                        CHAR(1),
    OPL_FROM                         DATE,
    OPL_TO                           DATE,
    NAKAZ_NOM                        VARCHAR(32),
    NAKAZ_DATA                       DATE,
    DIC_GR_NAKAZ_ID                  INTEGER,
    REG_NAKAZ_ID                     INTEGER,
    REG_NAKAZ_TXT_ID                 INTEGER,
    REG_NAKAZ_TXT_P_ID               INTEGER,
    NAKAZ_NOM0                       VARCHAR(32),
    NAKAZ_DATA0                      DATE,
    DIC_GR_NAKAZ_ID0                 INTEGER,
    REG_NAKAZ_ID0                    INTEGER,
    REG_NAKAZ_TXT_ID0                INTEGER,
    REG_NAKAZ_TXT_P_ID0              INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_OPL ADD CONSTRAINT PK_REG_KADR_OPL PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_OPL_ID)#
CREATE INDEX IX_REG_KADR_OPL_POST ON REG_KADR_OPL (ORG_DIC_OBLAST_ID, ORG_GRUPPA, ORG_TERRITORIY, ORG_NOM_USTAN, ORG_REG_KADR_PD_ID, REG_KADR_RABOTA_ID)#
/* the records of an order's items (the order's workers, an item's links) */
CREATE INDEX IX_REG_KADR_OPL_ORDER0 ON REG_KADR_OPL (DIC_GR_NAKAZ_ID0, REG_NAKAZ_ID0, DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_NAKAZ_TXT_ID0, REG_NAKAZ_TXT_P_ID0)#
CREATE INDEX IX_REG_KADR_OPL_ORDER ON REG_KADR_OPL (DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID)#

/* work-record book of a worker */
CREATE TABLE REG_KADR_TRUD (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_TRUD_ID                 INTEGER NOT NULL,
    TRUD_DATE_FROM                   DATE,
    DIC_GR_NAKAZ_ID                  INTEGER,
    DIC_GR_PITAN_ID                  INTEGER,
    DIC_TIP_DOGOV_ID                 INTEGER,
    NAZVA_VIDOM_ROB                  VARCHAR(4000),
    NAZVA_KZOT                       VARCHAR(1000),
    NAZVA_PODR                       VARCHAR(1000),
    NAZVA_POS                        VARCHAR(1000),
    NAZVA_SPEC                       VARCHAR(1000),
    NAZVA_SHKIDL                     VARCHAR(1000),
    TRUD_DATE_TO                     DATE,
    NAKAZ_NOM                        VARCHAR(32),
    NAKAZ_DATE                       DATE,
    REG_NAKAZ_ID                     INTEGER,
    REG_NAKAZ_TXT_ID                 INTEGER,
    REG_NAKAZ_TXT_P_ID               INTEGER,
    IN_P2                            VARCHAR(3),
    DIC_GR_NAKAZ_ID2                 INTEGER,
    EXPERIENCIES                     VARCHAR(1000),
    IN_EXPERIENCE                    INTEGER,
    NUMBER                           INTEGER,
    SUBSTRACT                        CHAR(1),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_TRUD ADD CONSTRAINT PK_REG_KADR_TRUD PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_TRUD_ID)#
/* the records of an order's items (the order's workers, an item's links) */
CREATE INDEX IX_REG_KADR_TRUD_ORDER ON REG_KADR_TRUD (DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID)#

CREATE TABLE REG_KADR_EXPERIENCE (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_EXPERIENCE_ID           INTEGER NOT NULL,
    DIC_EXPERIENCE_TYPE_ID           INTEGER,
    SPECIALITYNAME                   VARCHAR(1000),
    ACCEDEDATE                       DATE,
    YEARS                            INTEGER,
    MONTHS                           INTEGER,
    DAYS                             INTEGER,
    MARK                             SMALLINT,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_EXPERIENCE ADD CONSTRAINT PK_REG_KADR_EXPERIENCE PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_EXPERIENCE_ID)#

CREATE TABLE EXPERIENCIESLINK (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_EXPERIENCE_ID           INTEGER NOT NULL,
    REG_KADR_TRUD_ID                 INTEGER NOT NULL
)#
ALTER TABLE EXPERIENCIESLINK ADD CONSTRAINT PK_EXPERIENCIESLINK PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_EXPERIENCE_ID, REG_KADR_TRUD_ID)#

CREATE TABLE REG_KADR_PRIZV (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_PRIZV_ID                INTEGER NOT NULL,
    PRIZV                            VARCHAR(100),
    NAKAZ_NOM                        VARCHAR(32),
    NAKAZ_DATE                       DATE,
    AUTO_HAND                        CHAR(1),
    DIC_GR_NAKAZ_ID                  INTEGER,
    REG_NAKAZ_ID                     INTEGER,
    REG_NAKAZ_TXT_ID                 INTEGER,
    REG_NAKAZ_TXT_P_ID               INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_PRIZV ADD CONSTRAINT PK_REG_KADR_PRIZV PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_PRIZV_ID)#
/* the records of an order's items (the order's workers, an item's links) */
CREATE INDEX IX_REG_KADR_PRIZV_ORDER ON REG_KADR_PRIZV (DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID)#

CREATE TABLE REG_KADR_NEPRAC (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_NEPRAC_ID               INTEGER NOT NULL,
    NEPRAC_DATE_FROM                 DATE,
    NEPRAC_DATE_TO                   DATE,
    NEPRAC_DNI                       INTEGER,
    WORK_DAYS                        INTEGER,
    DIC_NEPRAC_ID                    INTEGER,
    DIC_VIDSUTNIST_ID                INTEGER,
    LOCALITY                         VARCHAR(1000),
    DESTINATION                      VARCHAR(1000),
    REASON                           VARCHAR(1000),
    DIC_GR_NAKAZ_ID                  INTEGER,
    REG_NAKAZ_ID                     INTEGER,
    REG_NAKAZ_TXT_ID                 INTEGER,
    REG_NAKAZ_TXT_P_ID               INTEGER,
    NAKAZ_NOM                        VARCHAR(32),
    NAKAZ_DATA                       DATE,
    DOCNUMBER                        VARCHAR(32),
    DOCDATE                          TIMESTAMP,
    IS_PAID                          SMALLINT,
    DISEASECATEGORY                  SMALLINT,
    DISEASEEDROPU                    VARCHAR(12),
    DISEASEZAKLAD                    VARCHAR(128),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_NEPRAC ADD CONSTRAINT PK_REG_KADR_NEPRAC PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_NEPRAC_ID)#
/* the records of an order's items (the order's workers, an item's links) */
CREATE INDEX IX_REG_KADR_NEPRAC_ORDER ON REG_KADR_NEPRAC (DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID)#

CREATE TABLE REG_KADR_VIYSK (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_VIYSK_ID                INTEGER NOT NULL,
    VIDNOSHENNYA                     SMALLINT,
    DIC_RID_VIYSK_ID                 INTEGER,
    VIN                              VARCHAR(100),
    POSV_SER                         VARCHAR(10),
    POSV_NOM                         VARCHAR(32),
    DOCDATE                          TIMESTAMP,
    VODTIME                          TIME,
    DOCISSUED                        VARCHAR(1024),
    PIDSTAVA                         SMALLINT,
    DIC_GR_OBLIK_ID                  INTEGER,
    KATEG_OBLIK                      VARCHAR(20),
    DIC_SKLAD_ID                     INTEGER,
    DIC_VIYSK_ZVAN_ID                INTEGER,
    VOS                              VARCHAR(20),
    VOS_R                            VARCHAR(20),
    DIC_PRIDATNIST_ID                INTEGER,
    VIYSKOMAT_DIC_OBLAST_ID          INTEGER,
    DIC_VIYSKOMAT_ID                 INTEGER,
    ADDRESS_VIYSKOMAT_DIC_OBLAST_ID  INTEGER,
    ADDRESS_DIC_VIYSKOMAT_ID         INTEGER,
    MP                               VARCHAR(100),
    MPDATE                           TIMESTAMP,
    MPNUMBER                         VARCHAR(64),
    POSTAN_NOM                       VARCHAR(2),
    DIC_ROZDIL_PUNKT_ID              INTEGER,
    BRON                             VARCHAR(8),
    VIDST_TERMIN                     VARCHAR(128),
    VIDST_DATE                       DATE,
    DELAYTERM                        VARCHAR(512),
    DELAYREASON                      VARCHAR(512),
    RESERVATION                      SMALLINT DEFAULT 0 NOT NULL,
    RESERVATIONTERM                  VARCHAR(512),
    MESSAGE_DATE                     TIMESTAMP,
    MESSAGE_NUMBER                   VARCHAR(128),
    PASSERVICE                       CHAR(3),
    STATUS                           VARCHAR(100),
    OBLIK_DATE                       DATE,
    OBLIK_REASON                     VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_VIYSK ADD CONSTRAINT PK_REG_KADR_VIYSK PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_VIYSK_ID)#

CREATE TABLE REG_KADR_VIYSK_CHANGE (
    DIC_OBLAST_ID                    KOD NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   KOD NOT NULL,
    REG_KADR_VIYSK_CHANGE_ID         KOD NOT NULL,
    MESSAGENUM                       VARCHAR(32),
    MESSAGEDATE                      DATE,
    CHANGEDATA                       VARCHAR(1024),
    CHANGEDOC                        VARCHAR(1024)
)#
ALTER TABLE REG_KADR_VIYSK_CHANGE ADD CONSTRAINT PK_REG_KADR_VIYSK_CHANGE PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_VIYSK_CHANGE_ID)#

CREATE TABLE REG_KADR_GOL (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_GOL_ID                  INTEGER NOT NULL,
    DIC_SPEC_ID                      INTEGER,
    RIVEN                            VARCHAR(100),
    GOL_DATE_FROM                    DATE,
    GOL_DATE_TO                      DATE,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_GOL ADD CONSTRAINT PK_REG_KADR_GOL PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_GOL_ID)#

CREATE TABLE REG_KADR_DERG (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_DERG_ID                 INTEGER NOT NULL,
    RANG_DATE_FROM                   DATE,
    RANG                             SMALLINT,
    KATEG                            SMALLINT,
    RANG_DATE_TO                     DATE,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_DERG ADD CONSTRAINT PK_REG_KADR_DERG PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_DERG_ID)#

CREATE TABLE REG_KADR_LICENS (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_LICENS_ID               INTEGER NOT NULL,
    DIC_SPEC_ID                      INTEGER,
    SROK_DATE_FROM                   DATE,
    DIC_L_ORGAN_ID                   INTEGER,
    SROK_DATE_TO                     DATE,
    LICENS_SER                       VARCHAR(2),
    LICENS_NOM                       VARCHAR(10),
    RISH_DATE                        DATE,
    RISH_NOM                         VARCHAR(10),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_LICENS ADD CONSTRAINT PK_REG_KADR_LICENS PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_LICENS_ID)#

CREATE TABLE REG_RODYNA (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_RODYNA_ID                    INTEGER NOT NULL,
    DIC_CHLEN_ROD_ID                 INTEGER,
    PRIZVISCHE                       VARCHAR(100),
    IMYA                             VARCHAR(100),
    POBATKOVI                        VARCHAR(100),
    NARODG_DATE                      DATE,
    MISCE_ROB                        VARCHAR(1000),
    DIC_INVALIDNIST_ID               INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_RODYNA ADD CONSTRAINT PK_REG_RODYNA PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_RODYNA_ID)#

CREATE TABLE REG_KADR_VCHEN (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_VCHEN_ID                INTEGER NOT NULL,
    TIP_VCHEN                        VARCHAR(100),
    DIC_VCHEN_STUP_ID                INTEGER,
    DIC_VID_NAUK_ID                  INTEGER,
    DIPLOM_SER                       VARCHAR(10),
    DIPLOM_NOM                       VARCHAR(20),
    DIPLOM_VID_DATE                  DATE,
    DIPLOM_TEMA                      VARCHAR(1000),
    STATUS                           VARCHAR(20),
    AKADEM_VID_ORG                   VARCHAR(100),
    AKADEM_NAZVA_ORG                 VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_VCHEN ADD CONSTRAINT PK_REG_KADR_VCHEN PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_VCHEN_ID)#

CREATE TABLE REG_KADR_NAGOROD (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_NAGOROD_ID              INTEGER NOT NULL,
    DIC_POCH_ZVAN_ID                 INTEGER,
    NAGOROD_DATE_FROM                DATE,
    PIDSTAVA_NOM                     VARCHAR(100),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_NAGOROD ADD CONSTRAINT PK_REG_KADR_NAGOROD PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_NAGOROD_ID)#

CREATE TABLE REG_KADR_VIBIR (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_VIBIR_ID                INTEGER NOT NULL,
    DIC_VIBIR_ORGAN_ID               INTEGER,
    ORGAN_ADRES                      VARCHAR(1000),
    DIC_VIBIR_POSADA_ID              INTEGER,
    VIBIR_DATE_FROM                  DATE,
    VIBIR_DATE_TO                    DATE,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_VIBIR ADD CONSTRAINT PK_REG_KADR_VIBIR PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_VIBIR_ID)#

CREATE TABLE REG_KADR_MOVA (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   INTEGER NOT NULL,
    REG_KADR_MOVA_ID                 INTEGER NOT NULL,
    DIC_MOVA_ID                      INTEGER,
    MOVA_STUP                        VARCHAR(100),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_KADR_MOVA ADD CONSTRAINT PK_REG_KADR_MOVA PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_MOVA_ID)#

CREATE TABLE POSTTRANSFER (
    DIC_OBLAST_ID                    KOD NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_KADR_PD_ID                   KOD NOT NULL,
    REG_KADR_RABOTA_ID               KOD NOT NULL,
    TRANSFER_RABOTA_ID               KOD NOT NULL,
    TRANSFERDATE                     TIMESTAMP,
    NAZVA_PODR                       VARCHAR(1000),
    NAZVA_POS                        VARCHAR(1000)
)#
ALTER TABLE POSTTRANSFER ADD CONSTRAINT PK_POSTTRANSFER PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_RABOTA_ID)#

/* cache of remaining vacation days, written by update-or-insert matching the worker, kind, period and post */
CREATE TABLE REG_VACATION_REST (
    DIC_OBLAST_ID                    KOD NOT NULL,
    GRUPPA                           KOD NOT NULL,
    TERRITORIY                       KOD NOT NULL,
    NOM_USTAN                        KOD NOT NULL,
    REG_KADR_PD_ID                   KOD NOT NULL,
    POSTNAME                         VARCHAR(512),
    PODRNAME                         VARCHAR(512),
    VTYPE                            INTEGER,
    BPERIOD                          DATE,
    EPERIOD                          DATE,
    REST                             INTEGER,
    TYPENAME                         VARCHAR(512),
    POSTID                           KOD
)#

/* students and interns; institution key 0 marks interns not bound to an institution */
CREATE TABLE REG_INTERN (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_INTERN_ID                    INTEGER NOT NULL,
    PRIZVISCHE                       VARCHAR(256),
    IMYA                             VARCHAR(100),
    POBATKOVI                        VARCHAR(100),
    SEX                              VARCHAR(10),
    NARODG_DATE                      DATE,
    OUTYEAR                          INTEGER,
    K4_PROF                          INTEGER,
    IN_DIC_OBLAST_ID                 INTEGER,
    IN_GRUPPA                        INTEGER,
    IN_TERRITORIY                    INTEGER,
    IN_NOM_USTAN                     INTEGER,
    IN_NAZVA                         VARCHAR(1000),
    IDCODE                           VARCHAR(10),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_INTERN ADD CONSTRAINT PK_REG_INTERN PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_INTERN_ID)#

COMMIT#

/* foreign keys */
ALTER TABLE REG_KADR_PD ADD CONSTRAINT FK_REG_KADR_PD_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN) REFERENCES REG_USTAN (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_PD ADD CONSTRAINT FK_REG_KADR_PD_2 FOREIGN KEY (DIC_STAN_ZAPISI_ID) REFERENCES DIC_STAN_ZAPISI (DIC_STAN_ZAPISI_ID)#
ALTER TABLE REG_KADR_PD ADD CONSTRAINT FK_REG_KADR_PD_3 FOREIGN KEY (DIC_ROD_STAN_ID) REFERENCES DIC_ROD_STAN (DIC_ROD_STAN_ID)#
ALTER TABLE REG_KADR_PD ADD CONSTRAINT FK_REG_KADR_PD_4 FOREIGN KEY (DIC_MED_PRAC_ID) REFERENCES DIC_MED_PRAC (DIC_MED_PRAC_ID)#
ALTER TABLE REG_KADR_PD ADD CONSTRAINT FK_REG_KADR_PD_5 FOREIGN KEY (DIC_MED_PRAC_ID2) REFERENCES DIC_MED_PRAC (DIC_MED_PRAC_ID)#
ALTER TABLE REG_KADR_PD ADD CONSTRAINT FK_REG_KADR_PD_6 FOREIGN KEY (DIC_GITLO_ID) REFERENCES DIC_GITLO (DIC_GITLO_ID)#
ALTER TABLE REG_KADR_PD ADD CONSTRAINT FK_REG_KADR_PD_7 FOREIGN KEY (K4_PROF) REFERENCES DIC_DOLGNOST (K4_PROF)#
ALTER TABLE REG_KADR_PD ADD CONSTRAINT FK_REG_KADR_PD_8 FOREIGN KEY (DIC_SPEC_ID) REFERENCES DIC_SPEC (DIC_SPEC_ID)#
ALTER TABLE REG_KADR_PD ADD CONSTRAINT FK_REG_KADR_PD_9 FOREIGN KEY (DIC_SPEC_ID2) REFERENCES DIC_SPEC (DIC_SPEC_ID)#
ALTER TABLE REG_KADR_PD ADD CONSTRAINT FK_REG_KADR_PD_10 FOREIGN KEY (DIC_KATEG_ID) REFERENCES DIC_KATEG (DIC_KATEG_ID)#
ALTER TABLE REG_KADR_PD ADD CONSTRAINT FK_REG_KADR_PD_11 FOREIGN KEY (PROP_DIC_OBLAST_ID, PROP_DIC_RAYON_USTAN_ID, PROP_DIC_NAS_PUNKT_ID) REFERENCES DIC_NAS_PUNKT (DIC_OBLAST_ID, DIC_RAYON_USTAN_ID, DIC_NAS_PUNKT_ID)#
ALTER TABLE REG_KADR_PD ADD CONSTRAINT FK_REG_KADR_PD_12 FOREIGN KEY (ADRES_DIC_OBLAST_ID, ADRES_DIC_RAYON_USTAN_ID, ADRES_DIC_NAS_PUNKT_ID) REFERENCES DIC_NAS_PUNKT (DIC_OBLAST_ID, DIC_RAYON_USTAN_ID, DIC_NAS_PUNKT_ID)#
ALTER TABLE REG_KADR_RABOTA ADD CONSTRAINT FK_REG_KADR_RABOTA_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_RABOTA ADD CONSTRAINT FK_REG_KADR_RABOTA_2 FOREIGN KEY (DIC_TIP_SUMIS_ID) REFERENCES DIC_TIP_SUMIS (DIC_TIP_SUMIS_ID)#
ALTER TABLE REG_KADR_RABOTA ADD CONSTRAINT FK_REG_KADR_RABOTA_3 FOREIGN KEY (DIC_KATEG_ID) REFERENCES DIC_KATEG (DIC_KATEG_ID)#
ALTER TABLE REG_KADR_RABOTA ADD CONSTRAINT FK_REG_KADR_RABOTA_4 FOREIGN KEY (DIC_SHKIDL_ID) REFERENCES DIC_SHKIDL (DIC_SHKIDL_ID)#
ALTER TABLE REG_KADR_RABOTA_TEMP ADD CONSTRAINT FK_REG_KADR_RABOTA_TEMP_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_OBRAZ ADD CONSTRAINT FK_REG_KADR_OBRAZ_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_OBRAZ ADD CONSTRAINT FK_REG_KADR_OBRAZ_2 FOREIGN KEY (DIC_INSTITUT_ID) REFERENCES DIC_INSTITUT (DIC_INSTITUT_ID)#
ALTER TABLE REG_KADR_OBRAZ ADD CONSTRAINT FK_REG_KADR_OBRAZ_3 FOREIGN KEY (DIC_SPEC_DIPL_ID) REFERENCES DIC_SPEC_DIPL (DIC_SPEC_DIPL_ID)#
ALTER TABLE REG_KADR_OBRAZ ADD CONSTRAINT FK_REG_KADR_OBRAZ_4 FOREIGN KEY (DIC_KVAL_DIPL_ID) REFERENCES DIC_KVAL_DIPL (DIC_KVAL_DIPL_ID)#
ALTER TABLE REG_KADR_OBRAZ ADD CONSTRAINT FK_REG_KADR_OBRAZ_5 FOREIGN KEY (DIC_DIPLOM_ID) REFERENCES DIC_DIPLOM (DIC_DIPLOM_ID)#
ALTER TABLE REG_KADR_OBRAZ ADD CONSTRAINT FK_REG_KADR_OBRAZ_6 FOREIGN KEY (DIC_RIVEN_OSVIT_ID) REFERENCES DIC_RIVEN_OSVIT (DIC_RIVEN_OSVIT_ID)#
ALTER TABLE REG_KADR_ATTEST ADD CONSTRAINT FK_REG_KADR_ATTEST_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_ATTEST ADD CONSTRAINT FK_REG_KADR_ATTEST_2 FOREIGN KEY (DIC_KATEG_ID) REFERENCES DIC_KATEG (DIC_KATEG_ID)#
ALTER TABLE REG_KADR_ATTEST ADD CONSTRAINT FK_REG_KADR_ATTEST_3 FOREIGN KEY (DIC_SPEC_ID) REFERENCES DIC_SPEC (DIC_SPEC_ID)#
ALTER TABLE REG_KADR_ATTEST ADD CONSTRAINT FK_REG_KADR_ATTEST_4 FOREIGN KEY (DIC_A_ORGAN_ID) REFERENCES DIC_A_ORGAN (DIC_A_ORGAN_ID)#
ALTER TABLE REG_KADR_KVAL ADD CONSTRAINT FK_REG_KADR_KVAL_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_KVAL ADD CONSTRAINT FK_REG_KADR_KVAL_2 FOREIGN KEY (DIC_SPEC_ID) REFERENCES DIC_SPEC (DIC_SPEC_ID)#
ALTER TABLE REG_KADR_KVAL ADD CONSTRAINT FK_REG_KADR_KVAL_3 FOREIGN KEY (DIC_PROHODG_ID) REFERENCES DIC_PROHODG (DIC_PROHODG_ID)#
ALTER TABLE REG_KADR_KVAL ADD CONSTRAINT FK_REG_KADR_KVAL_4 FOREIGN KEY (DIC_VID_PIDG_ID) REFERENCES DIC_VID_PIDG (DIC_VID_PIDG_ID)#
ALTER TABLE REG_KADR_KVAL_MAPPING ADD CONSTRAINT FK_KADR_KVAL_MAPPING FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_KATEG ADD CONSTRAINT FK_REG_KADR_KATEG_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_KATEG ADD CONSTRAINT FK_REG_KADR_KATEG_2 FOREIGN KEY (DIC_INVALIDNIST_ID) REFERENCES DIC_INVALIDNIST (DIC_INVALIDNIST_ID)#
ALTER TABLE REG_KADR_VIDP ADD CONSTRAINT FK_REG_KADR_VIDP_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_OPL ADD CONSTRAINT FK_REG_KADR_OPL_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_OPL ADD CONSTRAINT FK_REG_KADR_OPL_2 FOREIGN KEY (DIC_OPL_ID) REFERENCES DIC_OPL (DIC_OPL_ID)#
ALTER TABLE REG_KADR_TRUD ADD CONSTRAINT FK_REG_KADR_TRUD_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_EXPERIENCE ADD CONSTRAINT FK_REG_KADR_EXPERIENCE_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_EXPERIENCE ADD CONSTRAINT FK_REG_KADR_EXPERIENCE_2 FOREIGN KEY (DIC_EXPERIENCE_TYPE_ID) REFERENCES DIC_EXPERIENCE_TYPE (DIC_EXPERIENCE_TYPE_ID)#
ALTER TABLE EXPERIENCIESLINK ADD CONSTRAINT FK_EXPERIENCIESLINK_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_PRIZV ADD CONSTRAINT FK_REG_KADR_PRIZV_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_NEPRAC ADD CONSTRAINT FK_REG_KADR_NEPRAC_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_NEPRAC ADD CONSTRAINT FK_REG_KADR_NEPRAC_2 FOREIGN KEY (DIC_VIDSUTNIST_ID) REFERENCES DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID)#
ALTER TABLE REG_KADR_VIYSK ADD CONSTRAINT FK_REG_KADR_VIYSK_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_VIYSK ADD CONSTRAINT FK_REG_KADR_VIYSK_2 FOREIGN KEY (DIC_GR_OBLIK_ID) REFERENCES DIC_GR_OBLIK (DIC_GR_OBLIK_ID)#
ALTER TABLE REG_KADR_VIYSK ADD CONSTRAINT FK_REG_KADR_VIYSK_3 FOREIGN KEY (DIC_RID_VIYSK_ID, DIC_SKLAD_ID) REFERENCES DIC_SKLAD (DIC_RID_VIYSK_ID, DIC_SKLAD_ID)#
ALTER TABLE REG_KADR_VIYSK ADD CONSTRAINT FK_REG_KADR_VIYSK_4 FOREIGN KEY (DIC_RID_VIYSK_ID) REFERENCES DIC_RID_VIYSK (DIC_RID_VIYSK_ID)#
ALTER TABLE REG_KADR_VIYSK ADD CONSTRAINT FK_REG_KADR_VIYSK_5 FOREIGN KEY (DIC_VIYSK_ZVAN_ID) REFERENCES DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID)#
ALTER TABLE REG_KADR_VIYSK ADD CONSTRAINT FK_REG_KADR_VIYSK_6 FOREIGN KEY (DIC_PRIDATNIST_ID) REFERENCES DIC_PRIDATNIST (DIC_PRIDATNIST_ID)#
ALTER TABLE REG_KADR_VIYSK ADD CONSTRAINT FK_REG_KADR_VIYSK_7 FOREIGN KEY (DIC_ROZDIL_PUNKT_ID) REFERENCES DIC_ROZDIL_PUNKT (DIC_ROZDIL_PUNKT_ID)#
ALTER TABLE REG_KADR_VIYSK_CHANGE ADD CONSTRAINT FK_REG_KADR_VIYSK_CHANGE_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_GOL ADD CONSTRAINT FK_REG_KADR_GOL_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_GOL ADD CONSTRAINT FK_REG_KADR_GOL_2 FOREIGN KEY (DIC_SPEC_ID) REFERENCES DIC_SPEC (DIC_SPEC_ID)#
ALTER TABLE REG_KADR_DERG ADD CONSTRAINT FK_REG_KADR_DERG_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_LICENS ADD CONSTRAINT FK_REG_KADR_LICENS_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_LICENS ADD CONSTRAINT FK_REG_KADR_LICENS_2 FOREIGN KEY (DIC_SPEC_ID) REFERENCES DIC_SPEC (DIC_SPEC_ID)#
ALTER TABLE REG_KADR_LICENS ADD CONSTRAINT FK_REG_KADR_LICENS_3 FOREIGN KEY (DIC_L_ORGAN_ID) REFERENCES DIC_L_ORGAN (DIC_L_ORGAN_ID)#
ALTER TABLE REG_RODYNA ADD CONSTRAINT FK_REG_RODYNA_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_RODYNA ADD CONSTRAINT FK_REG_RODYNA_2 FOREIGN KEY (DIC_CHLEN_ROD_ID) REFERENCES DIC_CHLEN_ROD (DIC_CHLEN_ROD_ID)#
ALTER TABLE REG_RODYNA ADD CONSTRAINT FK_REG_RODYNA_3 FOREIGN KEY (DIC_INVALIDNIST_ID) REFERENCES DIC_INVALIDNIST (DIC_INVALIDNIST_ID)#
ALTER TABLE REG_KADR_VCHEN ADD CONSTRAINT FK_REG_KADR_VCHEN_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_VCHEN ADD CONSTRAINT FK_REG_KADR_VCHEN_2 FOREIGN KEY (DIC_VCHEN_STUP_ID) REFERENCES DIC_VCHEN_STUP (DIC_VCHEN_STUP_ID)#
ALTER TABLE REG_KADR_VCHEN ADD CONSTRAINT FK_REG_KADR_VCHEN_3 FOREIGN KEY (DIC_VID_NAUK_ID) REFERENCES DIC_VID_NAUK (DIC_VID_NAUK_ID)#
ALTER TABLE REG_KADR_NAGOROD ADD CONSTRAINT FK_REG_KADR_NAGOROD_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_NAGOROD ADD CONSTRAINT FK_REG_KADR_NAGOROD_2 FOREIGN KEY (DIC_POCH_ZVAN_ID) REFERENCES DIC_POCH_ZVAN (DIC_POCH_ZVAN_ID)#
ALTER TABLE REG_KADR_VIBIR ADD CONSTRAINT FK_REG_KADR_VIBIR_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_VIBIR ADD CONSTRAINT FK_REG_KADR_VIBIR_2 FOREIGN KEY (DIC_VIBIR_ORGAN_ID) REFERENCES DIC_VIBIR_ORGAN (DIC_VIBIR_ORGAN_ID)#
ALTER TABLE REG_KADR_VIBIR ADD CONSTRAINT FK_REG_KADR_VIBIR_3 FOREIGN KEY (DIC_VIBIR_POSADA_ID) REFERENCES DIC_VIBIR_POSADA (DIC_VIBIR_POSADA_ID)#
ALTER TABLE REG_KADR_MOVA ADD CONSTRAINT FK_REG_KADR_MOVA_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_KADR_MOVA ADD CONSTRAINT FK_REG_KADR_MOVA_2 FOREIGN KEY (DIC_MOVA_ID) REFERENCES DIC_MOVA (DIC_MOVA_ID)#
ALTER TABLE POSTTRANSFER ADD CONSTRAINT FK_POSTTRANSFER_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_VACATION_REST ADD CONSTRAINT FK_REG_VACATION_REST_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE#

COMMIT#
