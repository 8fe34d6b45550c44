-- VellumCare database, schema release 198: staff schedule, its payments and change statements.
-- One statement per terminator; UTF-8 text with a byte-order mark.


/* staff schedule rows; DIC_SPEC_ID, DIC_TIP_PRAC_ID, K4_PROF_Z and DIC_SPEC_ID_Z use 0 for none */
CREATE TABLE REG_SHTAT (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_SHTAT_ID                     INTEGER NOT NULL,
    DIC_PODRAZD_ID                   INTEGER,
    PRIORITET                        INTEGER,
    NAZVA                            VARCHAR(1000),
    K4_PROF                          INTEGER,
    DIC_SPEC_ID                      INTEGER,
    DIC_TIP_PRAC_ID                  INTEGER,
    DIC_MED_PRAC_ID                  INTEGER,
    DIC_SHKIDL_ID                    INTEGER,
    K_SKLAD                          VARCHAR(20),
    SHTAT_BUD_HOZ                    VARCHAR(20),
    RIVEN_BASE                       CHAR(1),
    STAVKA                           NUMERIC(15,2),
    STAVKA_ZAN                       NUMERIC(15,2),
    STAVKA_SVOB                      NUMERIC(15,2),
    STAVKA_ZAN_SUM                   NUMERIC(15,2),
    STAVKA_ZAN_DEK                   NUMERIC(15,2),
    STAVKA_FIZ                       INTEGER,
    STAVKA_FIZ_20                    INTEGER,
    DIC_KATEG_ID                     INTEGER,
    IS_KATEG                         VARCHAR(3),
    DIC_TARIF_ID                     INTEGER,
    IS_PERCENT_CHIEF_SALAR1          INTEGER,
    PERCENT_CHIEF_SALARY             DOUBLE PRECISION,
    OKLAD_SHTAT                      NUMERIC(15,2),
    OKLAD_SHTAT_2                    NUMERIC(15,2),
    OKLAD_SHTAT_1                    NUMERIC(15,2),
    OKLAD_SHTAT_V                    NUMERIC(15,2),
    OKLAD_TARIF_MIN                  NUMERIC(15,2),
    OKLAD_TARIF_MAX                  NUMERIC(15,2),
    ADDPAYMENT                       NUMERIC(15,2),
    VIDP_OSN_DNI                     INTEGER,
    DIC_VIDPUSTKA_VID_ID1            INTEGER,
    VIDP_DOD_DNI1                    INTEGER,
    DIC_VIDPUSTKA_VID_ID2            INTEGER,
    VIDP_DOD_DNI2                    INTEGER,
    K4_PROF_Z                        INTEGER,
    DIC_SPEC_ID_Z                    INTEGER,
    NOM_STR                          INTEGER,
    PRINTPHONE                       SMALLINT,
    TRG                              CHAR(1),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_SHTAT ADD CONSTRAINT PK_REG_SHTAT PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_SHTAT_ID)#

CREATE TABLE REG_SHTAT_OPL (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_SHTAT_ID                     INTEGER NOT NULL,
    REG_SHTAT_OPL_ID                 INTEGER NOT NULL,
    DIC_OPL_ID                       INTEGER,
    PROCENT                          DOUBLE PRECISION,
    SUMMA                            NUMERIC(15,2),
    OPL_FROM                         DATE,
    OPL_TO                           DATE,
    SALARY_LIST                      SMALLINT,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_SHTAT_OPL ADD CONSTRAINT PK_REG_SHTAT_OPL PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_SHTAT_ID, REG_SHTAT_OPL_ID)#

/* change statements of the staff schedule */
CREATE TABLE REG_SHTAT_ZAM_N (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_SHTAT_ZAM_N_ID               INTEGER NOT NULL,
    DOKUM_NOM                        INTEGER,
    DOKUM_DATE_ON                    DATE,
    PRIMITKA                         VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_SHTAT_ZAM_N ADD CONSTRAINT PK_REG_SHTAT_ZAM_N PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_SHTAT_ZAM_N_ID)#

/* rows of a change statement; deleted with their statement */
CREATE TABLE REG_SHTAT_ZAM (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    REG_SHTAT_ZAM_N_ID               INTEGER NOT NULL,
    REG_SHTAT_ZAM_ID                 INTEGER NOT NULL,
    REG_SHTAT_ID                     INTEGER,
    SHTAT_DIC_OBLAST_ID              INTEGER,
    SHTAT_GRUPPA                     INTEGER,
    SHTAT_TERRITORIY                 INTEGER,
    SHTAT_NOM_USTAN                  INTEGER,
    STAVKA                           NUMERIC(15,2),
    ZAM_DATE_ON                      DATE,
    TRG                              CHAR(1),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_SHTAT_ZAM ADD CONSTRAINT PK_REG_SHTAT_ZAM PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_SHTAT_ZAM_N_ID, REG_SHTAT_ZAM_ID)#

COMMIT#

/* foreign keys */
ALTER TABLE REG_SHTAT ADD CONSTRAINT FK_REG_SHTAT_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN) REFERENCES REG_USTAN (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_SHTAT ADD CONSTRAINT FK_REG_SHTAT_2 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, DIC_PODRAZD_ID) REFERENCES DIC_PODRAZD (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, DIC_PODRAZD_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_SHTAT ADD CONSTRAINT FK_REG_SHTAT_3 FOREIGN KEY (K4_PROF) REFERENCES DIC_DOLGNOST (K4_PROF)#
ALTER TABLE REG_SHTAT ADD CONSTRAINT FK_REG_SHTAT_4 FOREIGN KEY (DIC_SPEC_ID) REFERENCES DIC_SPEC (DIC_SPEC_ID)#
ALTER TABLE REG_SHTAT ADD CONSTRAINT FK_REG_SHTAT_5 FOREIGN KEY (DIC_TIP_PRAC_ID) REFERENCES DIC_TIP_PRAC (DIC_TIP_PRAC_ID)#
ALTER TABLE REG_SHTAT ADD CONSTRAINT FK_REG_SHTAT_6 FOREIGN KEY (DIC_SHKIDL_ID) REFERENCES DIC_SHKIDL (DIC_SHKIDL_ID)#
ALTER TABLE REG_SHTAT ADD CONSTRAINT FK_REG_SHTAT_7 FOREIGN KEY (DIC_KATEG_ID) REFERENCES DIC_KATEG (DIC_KATEG_ID)#
ALTER TABLE REG_SHTAT ADD CONSTRAINT FK_REG_SHTAT_8 FOREIGN KEY (DIC_MED_PRAC_ID) REFERENCES DIC_MED_PRAC (DIC_MED_PRAC_ID)#
ALTER TABLE REG_SHTAT_OPL ADD CONSTRAINT FK_REG_SHTAT_OPL_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_SHTAT_ID) REFERENCES REG_SHTAT (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_SHTAT_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_SHTAT_OPL ADD CONSTRAINT FK_REG_SHTAT_OPL_2 FOREIGN KEY (DIC_OPL_ID) REFERENCES DIC_OPL (DIC_OPL_ID)#
ALTER TABLE REG_SHTAT_ZAM_N ADD CONSTRAINT FK_REG_SHTAT_ZAM_N_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN) REFERENCES REG_USTAN (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_SHTAT_ZAM ADD CONSTRAINT FK_REG_SHTAT_ZAM_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_SHTAT_ZAM_N_ID) REFERENCES REG_SHTAT_ZAM_N (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_SHTAT_ZAM_N_ID) ON DELETE CASCADE ON UPDATE CASCADE#

COMMIT#
