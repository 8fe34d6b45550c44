-- VellumCare database, schema release 198: dictionaries.
-- One statement per terminator; UTF-8 text with a byte-order mark.


CREATE TABLE DIC_OBLAST (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    SORT_ID                          INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_OBLAST ADD CONSTRAINT PK_DIC_OBLAST PRIMARY KEY (DIC_OBLAST_ID)#

CREATE TABLE DIC_GRUPPA (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    DIC_GRUPPA_ID                    INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_GRUPPA ADD CONSTRAINT PK_DIC_GRUPPA PRIMARY KEY (DIC_OBLAST_ID, DIC_GRUPPA_ID)#

CREATE TABLE DIC_TERRITORIY (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    DIC_GRUPPA_ID                    INTEGER NOT NULL,
    DIC_TERRITORIY_ID                INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TERRITORIY ADD CONSTRAINT PK_DIC_TERRITORIY PRIMARY KEY (DIC_OBLAST_ID, DIC_GRUPPA_ID, DIC_TERRITORIY_ID)#

CREATE TABLE DIC_RAYON_USTAN (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    DIC_RAYON_USTAN_ID               INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    NAZVA_OLD                        VARCHAR(1000),
    PRIZNAK                          SMALLINT,
    RECORDSTATE                      SMALLINT,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_RAYON_USTAN ADD CONSTRAINT PK_DIC_RAYON_USTAN PRIMARY KEY (DIC_OBLAST_ID, DIC_RAYON_USTAN_ID)#

CREATE TABLE DIC_TIP_NAS_PUNKT (
    DIC_TIP_NAS_PUNKT_ID             INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TIP_NAS_PUNKT ADD CONSTRAINT PK_DIC_TIP_NAS_PUNKT PRIMARY KEY (DIC_TIP_NAS_PUNKT_ID)#

CREATE TABLE DIC_NAS_PUNKT (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    DIC_RAYON_USTAN_ID               INTEGER NOT NULL,
    DIC_NAS_PUNKT_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    NAZVA_OLD                        VARCHAR(1000),
    PRIZNAK                          VARCHAR(10),
    DIC_TIP_NAS_PUNKT_ID             INTEGER,
    RECORDSTATE                      SMALLINT,
    RECORDID                         INTEGER,
    RECORD2ID                        INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_NAS_PUNKT ADD CONSTRAINT PK_DIC_NAS_PUNKT PRIMARY KEY (DIC_OBLAST_ID, DIC_RAYON_USTAN_ID, DIC_NAS_PUNKT_ID)#

CREATE TABLE DIC_TIP_STREET (
    DIC_TIP_STREET_ID                INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    NAZVA_SHORT                      VARCHAR(32),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TIP_STREET ADD CONSTRAINT PK_DIC_TIP_STREET PRIMARY KEY (DIC_TIP_STREET_ID)#

CREATE TABLE DIC_COUNTRY (
    DIC_COUNTRY_ID                   INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    LETTER_CODE                      VARCHAR(3),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_COUNTRY ADD CONSTRAINT PK_DIC_COUNTRY PRIMARY KEY (DIC_COUNTRY_ID)#

CREATE TABLE DIC_TIP_USTAN (
    DIC_TIP_USTAN_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TIP_USTAN ADD CONSTRAINT PK_DIC_TIP_USTAN PRIMARY KEY (DIC_TIP_USTAN_ID)#

CREATE TABLE DIC_AKRED (
    DIC_AKRED_ID                     INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_AKRED ADD CONSTRAINT PK_DIC_AKRED PRIMARY KEY (DIC_AKRED_ID)#

CREATE TABLE DIC_NACH (
    DIC_NACH_ID                      INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_NACH ADD CONSTRAINT PK_DIC_NACH PRIMARY KEY (DIC_NACH_ID)#

CREATE TABLE DIC_SUBORDINATE (
    DIC_SUBORDINATE_ID               INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_SUBORDINATE ADD CONSTRAINT PK_DIC_SUBORDINATE PRIMARY KEY (DIC_SUBORDINATE_ID)#

CREATE TABLE DIC_TIP_PODRAZD20 (
    DIC_TIP_PODRAZD20_ID             INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TIP_PODRAZD20 ADD CONSTRAINT PK_DIC_TIP_PODRAZD20 PRIMARY KEY (DIC_TIP_PODRAZD20_ID)#

CREATE TABLE DIC_LEGAL_FORM (
    DIC_LEGAL_FORM_ID                INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_LEGAL_FORM ADD CONSTRAINT PK_DIC_LEGAL_FORM PRIMARY KEY (DIC_LEGAL_FORM_ID)#

CREATE TABLE DIC_TIP_ZAKLADU (
    DIC_TIP_ZAKLADU_ID               INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    F20                              CHAR(1),
    F47                              CHAR(1),
    DOD1                             VARCHAR(20),
    DOD2                             VARCHAR(20),
    DOD3                             VARCHAR(20),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TIP_ZAKLADU ADD CONSTRAINT PK_DIC_TIP_ZAKLADU PRIMARY KEY (DIC_TIP_ZAKLADU_ID)#

CREATE TABLE DIC_TIP_PODRAZD (
    DIC_TIP_PODRAZD_ID               INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    F20                              VARCHAR(3),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TIP_PODRAZD ADD CONSTRAINT PK_DIC_TIP_PODRAZD PRIMARY KEY (DIC_TIP_PODRAZD_ID)#

CREATE TABLE DIC_STAN_ZAPISI (
    DIC_STAN_ZAPISI_ID               INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    NAZVA2                           VARCHAR(100),
    NAZVA3                           VARCHAR(100),
    HELP                             VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_STAN_ZAPISI ADD CONSTRAINT PK_DIC_STAN_ZAPISI PRIMARY KEY (DIC_STAN_ZAPISI_ID)#

CREATE TABLE DIC_MED_PRAC (
    DIC_MED_PRAC_ID                  INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    NAZVA_SHORT                      VARCHAR(100),
    PRIORITET                        INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_MED_PRAC ADD CONSTRAINT PK_DIC_MED_PRAC PRIMARY KEY (DIC_MED_PRAC_ID)#

CREATE TABLE DIC_TIP_PRAC (
    DIC_TIP_PRAC_ID                  INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    PRIORITET                        INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TIP_PRAC ADD CONSTRAINT PK_DIC_TIP_PRAC PRIMARY KEY (DIC_TIP_PRAC_ID)#

CREATE TABLE DIC_SPEC (
    DIC_SPEC_ID                      INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    DIC_MED_PRAC_ID                  INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_SPEC ADD CONSTRAINT PK_DIC_SPEC PRIMARY KEY (DIC_SPEC_ID)#

CREATE TABLE DIC_KATEG (
    DIC_KATEG_ID                     INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    SKOR_NAZVA                       VARCHAR(100),
    PRIORITET                        INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_KATEG ADD CONSTRAINT PK_DIC_KATEG PRIMARY KEY (DIC_KATEG_ID)#

CREATE TABLE DIC_TARIF (
    DIC_TARIF_ID                     INTEGER NOT NULL,
    KOEF                             DOUBLE PRECISION,
    OKLAD                            NUMERIC(15,2),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TARIF ADD CONSTRAINT PK_DIC_TARIF PRIMARY KEY (DIC_TARIF_ID)#

/* post classifier; DIC_SPEC_ID 0 means none */
CREATE TABLE DIC_DOLGNOST (
    K4_PROF                          INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    DIC_SPEC_ID                      INTEGER,
    DIC_TIP_PRAC_ID                  INTEGER,
    DIC_MED_PRAC_ID                  INTEGER,
    ZKPPTR                           VARCHAR(20),
    DIC_TARIF_ID                     INTEGER,
    MED_NOT                          VARCHAR(20),
    RIVEN_BASE                       VARCHAR(20),
    K_SKLAD                          VARCHAR(20),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_DOLGNOST ADD CONSTRAINT PK_DIC_DOLGNOST PRIMARY KEY (K4_PROF)#

CREATE TABLE DIC_TIP_SUMIS (
    DIC_TIP_SUMIS_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    TIP2                             CHAR(1),
    KOEF                             NUMERIC(15,2),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TIP_SUMIS ADD CONSTRAINT PK_DIC_TIP_SUMIS PRIMARY KEY (DIC_TIP_SUMIS_ID)#

CREATE TABLE DIC_ROD_STAN (
    DIC_ROD_STAN_ID                  INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    SEX                              VARCHAR(10),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_ROD_STAN ADD CONSTRAINT PK_DIC_ROD_STAN PRIMARY KEY (DIC_ROD_STAN_ID)#

CREATE TABLE DIC_RIVEN_OSVIT (
    DIC_RIVEN_OSVIT_ID               INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    RIVEN_BASE                       CHAR(1),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_RIVEN_OSVIT ADD CONSTRAINT PK_DIC_RIVEN_OSVIT PRIMARY KEY (DIC_RIVEN_OSVIT_ID)#

CREATE TABLE DIC_PROHODG (
    DIC_PROHODG_ID                   INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    CODE                             VARCHAR(4) DEFAULT '',
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_PROHODG ADD CONSTRAINT PK_DIC_PROHODG PRIMARY KEY (DIC_PROHODG_ID)#

CREATE TABLE DIC_VID_PIDG (
    DIC_VID_PIDG_ID                  INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    BAZOVA                           VARCHAR(20),
    DIC_MED_PRAC_ID                  INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_VID_PIDG ADD CONSTRAINT PK_DIC_VID_PIDG PRIMARY KEY (DIC_VID_PIDG_ID)#

CREATE TABLE DIC_VCHEN_STUP (
    DIC_VCHEN_STUP_ID                INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    TIP_VCHEN                        VARCHAR(100),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_VCHEN_STUP ADD CONSTRAINT PK_DIC_VCHEN_STUP PRIMARY KEY (DIC_VCHEN_STUP_ID)#

CREATE TABLE DIC_INVALIDNIST (
    DIC_INVALIDNIST_ID               INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    PENSIYA                          VARCHAR(3),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_INVALIDNIST ADD CONSTRAINT PK_DIC_INVALIDNIST PRIMARY KEY (DIC_INVALIDNIST_ID)#

CREATE TABLE DIC_INSTITUT (
    DIC_INSTITUT_ID                  INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    INSTITUTION_TYPE                 SMALLINT,
    AKREDITACIYA                     VARCHAR(10),
    MED_NOT                          SMALLINT,
    LOCATION                         SMALLINT,
    COUNTRY                          INTEGER,
    CITY                             VARCHAR(256),
    NAZVA_NEW                        VARCHAR(1000),
    DATE_NEW                         DATE,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_INSTITUT ADD CONSTRAINT PK_DIC_INSTITUT PRIMARY KEY (DIC_INSTITUT_ID)#

CREATE TABLE DIC_EXPERIENCE_TYPE (
    DIC_EXPERIENCE_TYPE_ID           INTEGER NOT NULL,
    NAME                             VARCHAR(1000),
    SHORTNAME                        VARCHAR(100),
    MARK                             INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_EXPERIENCE_TYPE ADD CONSTRAINT PK_DIC_EXPERIENCE_TYPE PRIMARY KEY (DIC_EXPERIENCE_TYPE_ID)#

CREATE TABLE DIC_RID_VIYSK (
    DIC_RID_VIYSK_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_RID_VIYSK ADD CONSTRAINT PK_DIC_RID_VIYSK PRIMARY KEY (DIC_RID_VIYSK_ID)#

CREATE TABLE DIC_SKLAD (
    DIC_RID_VIYSK_ID                 INTEGER NOT NULL,
    DIC_SKLAD_ID                     INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_SKLAD ADD CONSTRAINT PK_DIC_SKLAD PRIMARY KEY (DIC_RID_VIYSK_ID, DIC_SKLAD_ID)#

CREATE TABLE DIC_VIYSKOMAT (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    DIC_VIYSKOMAT_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_VIYSKOMAT ADD CONSTRAINT PK_DIC_VIYSKOMAT PRIMARY KEY (DIC_OBLAST_ID, DIC_VIYSKOMAT_ID)#

CREATE TABLE DIC_GITLO (
    DIC_GITLO_ID                     INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_GITLO ADD CONSTRAINT PK_DIC_GITLO PRIMARY KEY (DIC_GITLO_ID)#

CREATE TABLE DIC_SHKIDL (
    DIC_SHKIDL_ID                    INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_SHKIDL ADD CONSTRAINT PK_DIC_SHKIDL PRIMARY KEY (DIC_SHKIDL_ID)#

CREATE TABLE DIC_CHLEN_ROD (
    DIC_CHLEN_ROD_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_CHLEN_ROD ADD CONSTRAINT PK_DIC_CHLEN_ROD PRIMARY KEY (DIC_CHLEN_ROD_ID)#

CREATE TABLE DIC_DIPLOM (
    DIC_DIPLOM_ID                    INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_DIPLOM ADD CONSTRAINT PK_DIC_DIPLOM PRIMARY KEY (DIC_DIPLOM_ID)#

CREATE TABLE DIC_SPEC_DIPL (
    DIC_SPEC_DIPL_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_SPEC_DIPL ADD CONSTRAINT PK_DIC_SPEC_DIPL PRIMARY KEY (DIC_SPEC_DIPL_ID)#

CREATE TABLE DIC_KVAL_DIPL (
    DIC_KVAL_DIPL_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_KVAL_DIPL ADD CONSTRAINT PK_DIC_KVAL_DIPL PRIMARY KEY (DIC_KVAL_DIPL_ID)#

CREATE TABLE DIC_A_ORGAN (
    DIC_A_ORGAN_ID                   INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_A_ORGAN ADD CONSTRAINT PK_DIC_A_ORGAN PRIMARY KEY (DIC_A_ORGAN_ID)#

CREATE TABLE DIC_L_ORGAN (
    DIC_L_ORGAN_ID                   INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_L_ORGAN ADD CONSTRAINT PK_DIC_L_ORGAN PRIMARY KEY (DIC_L_ORGAN_ID)#

CREATE TABLE DIC_VIDSUTNIST (
    DIC_VIDSUTNIST_ID                INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_VIDSUTNIST ADD CONSTRAINT PK_DIC_VIDSUTNIST PRIMARY KEY (DIC_VIDSUTNIST_ID)#

CREATE TABLE DIC_MOVA (
    DIC_MOVA_ID                      INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_MOVA ADD CONSTRAINT PK_DIC_MOVA PRIMARY KEY (DIC_MOVA_ID)#

CREATE TABLE DIC_PRIDATNIST (
    DIC_PRIDATNIST_ID                INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_PRIDATNIST ADD CONSTRAINT PK_DIC_PRIDATNIST PRIMARY KEY (DIC_PRIDATNIST_ID)#

CREATE TABLE DIC_GR_OBLIK (
    DIC_GR_OBLIK_ID                  INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_GR_OBLIK ADD CONSTRAINT PK_DIC_GR_OBLIK PRIMARY KEY (DIC_GR_OBLIK_ID)#

CREATE TABLE DIC_VIYSK_ZVAN (
    DIC_VIYSK_ZVAN_ID                INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_VIYSK_ZVAN ADD CONSTRAINT PK_DIC_VIYSK_ZVAN PRIMARY KEY (DIC_VIYSK_ZVAN_ID)#

CREATE TABLE DIC_ROZDIL_PUNKT (
    DIC_ROZDIL_PUNKT_ID              INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_ROZDIL_PUNKT ADD CONSTRAINT PK_DIC_ROZDIL_PUNKT PRIMARY KEY (DIC_ROZDIL_PUNKT_ID)#

CREATE TABLE DIC_POCH_ZVAN (
    DIC_POCH_ZVAN_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_POCH_ZVAN ADD CONSTRAINT PK_DIC_POCH_ZVAN PRIMARY KEY (DIC_POCH_ZVAN_ID)#

CREATE TABLE DIC_VID_NAUK (
    DIC_VID_NAUK_ID                  INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_VID_NAUK ADD CONSTRAINT PK_DIC_VID_NAUK PRIMARY KEY (DIC_VID_NAUK_ID)#

CREATE TABLE DIC_VIBIR_ORGAN (
    DIC_VIBIR_ORGAN_ID               INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_VIBIR_ORGAN ADD CONSTRAINT PK_DIC_VIBIR_ORGAN PRIMARY KEY (DIC_VIBIR_ORGAN_ID)#

CREATE TABLE DIC_VIBIR_POSADA (
    DIC_VIBIR_POSADA_ID              INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_VIBIR_POSADA ADD CONSTRAINT PK_DIC_VIBIR_POSADA PRIMARY KEY (DIC_VIBIR_POSADA_ID)#

CREATE TABLE DIC_VIDAVNIK (
    DIC_VIDAVNIK_ID                  INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_VIDAVNIK ADD CONSTRAINT PK_DIC_VIDAVNIK PRIMARY KEY (DIC_VIDAVNIK_ID)#

CREATE TABLE DIC_VIDOM_ROB (
    DIC_VIDOM_ROB_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_VIDOM_ROB ADD CONSTRAINT PK_DIC_VIDOM_ROB PRIMARY KEY (DIC_VIDOM_ROB_ID)#

CREATE TABLE DIC_TIP_VIDP (
    DIC_TIP_VIDP_ID                  INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TIP_VIDP ADD CONSTRAINT PK_DIC_TIP_VIDP PRIMARY KEY (DIC_TIP_VIDP_ID)#

CREATE TABLE DIC_KZOT (
    DIC_KZOT_ID                      INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    KZOT_TXT                         VARCHAR(4000),
    VIDOM_ROB                        VARCHAR(4000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_KZOT ADD CONSTRAINT PK_DIC_KZOT PRIMARY KEY (DIC_KZOT_ID)#

CREATE TABLE DIC_ZAKON (
    DIC_ZAKON_ID                     INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    ZAKON_DATE                       DATE,
    DIC_VIDAVNIK_ID                  INTEGER,
    FILE_NAZVA                       VARCHAR(1000),
    DIC_ZAKON_OSN_ID                 INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_ZAKON ADD CONSTRAINT PK_DIC_ZAKON PRIMARY KEY (DIC_ZAKON_ID)#

CREATE TABLE DIC_VIDPUSTKA_VID (
    DIC_VIDPUSTKA_VID_ID             INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    DIC_TIP_VIDP_ID                  INTEGER,
    PERIOD_1                         CHAR(1),
    PERIOD_2                         CHAR(1),
    DNI                              INTEGER,
    HOLIDAY                          VARCHAR(3),
    NOTES                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_VIDPUSTKA_VID ADD CONSTRAINT PK_DIC_VIDPUSTKA_VID PRIMARY KEY (DIC_VIDPUSTKA_VID_ID)#

CREATE TABLE DIC_TIP_OPL (
    DIC_TIP_OPL_ID                   INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TIP_OPL ADD CONSTRAINT PK_DIC_TIP_OPL PRIMARY KEY (DIC_TIP_OPL_ID)#

CREATE TABLE DIC_VID_OPL (
    DIC_VID_OPL_ID                   INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    DIC_TIP_OPL_ID                   INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_VID_OPL ADD CONSTRAINT PK_DIC_VID_OPL PRIMARY KEY (DIC_VID_OPL_ID)#

/* DIC_VID_OPL_ID 0 means no tariff-list column */
CREATE TABLE DIC_OPL (
    DIC_OPL_ID                       INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    DESCRIPTION                      VARCHAR(1000),
    SHORT_NAME                       VARCHAR(100),
    DIC_TIP_OPL_ID                   INTEGER,
    DIC_VID_OPL_ID                   INTEGER,
    PROCENT                          DOUBLE PRECISION,
    SUMMA                            NUMERIC(15,2),
    NECESSARY_OPL                    VARCHAR(3),
    CALCULATION_METHOD               VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_OPL ADD CONSTRAINT PK_DIC_OPL PRIMARY KEY (DIC_OPL_ID)#

CREATE TABLE DIC_MINIMAL_SALARY (
    DIC_MINIMAL_SALARY_ID            INTEGER NOT NULL,
    BEGINDATE                        DATE,
    MINIMAL_SALARY                   NUMERIC(15,2),
    MINIMAL_SALARY_CALC              NUMERIC(15,2),
    SALARY1                          NUMERIC(15,2),
    SALARY2                          NUMERIC(15,2),
    SALARY3                          NUMERIC(15,2),
    SALARY4                          NUMERIC(15,2),
    SALARY5                          NUMERIC(15,2),
    SALARY6                          NUMERIC(15,2),
    SALARY7                          NUMERIC(15,2),
    SALARY8                          NUMERIC(15,2),
    SALARY9                          NUMERIC(15,2),
    SALARY10                         NUMERIC(15,2),
    SALARY11                         NUMERIC(15,2),
    SALARY12                         NUMERIC(15,2),
    SALARY13                         NUMERIC(15,2),
    SALARY14                         NUMERIC(15,2),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_MINIMAL_SALARY ADD CONSTRAINT PK_DIC_MINIMAL_SALARY PRIMARY KEY (DIC_MINIMAL_SALARY_ID)#

CREATE TABLE DIC_GR_NAKAZ (
    DIC_GR_NAKAZ_ID                  INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    SKOR                             VARCHAR(10),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_GR_NAKAZ ADD CONSTRAINT PK_DIC_GR_NAKAZ PRIMARY KEY (DIC_GR_NAKAZ_ID)#

CREATE TABLE DIC_GR_PITAN (
    DIC_GR_NAKAZ_ID                  INTEGER NOT NULL,
    DIC_GR_PITAN_ID                  INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    NAZVA_2                          VARCHAR(1000),
    PARENT                           INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_GR_PITAN ADD CONSTRAINT PK_DIC_GR_PITAN PRIMARY KEY (DIC_GR_NAKAZ_ID, DIC_GR_PITAN_ID)#

CREATE TABLE DIC_PIDSTAVA (
    DIC_PIDSTAVA_ID                  INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_PIDSTAVA ADD CONSTRAINT PK_DIC_PIDSTAVA PRIMARY KEY (DIC_PIDSTAVA_ID)#

CREATE TABLE DIC_TXT_NAKAZ (
    DIC_TXT_NAKAZ_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    DIC_GR_NAKAZ_ID                  INTEGER,
    DIC_GR_PITAN_ID                  INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TXT_NAKAZ ADD CONSTRAINT PK_DIC_TXT_NAKAZ PRIMARY KEY (DIC_TXT_NAKAZ_ID)#

/* order kinds with their text templates */
CREATE TABLE DIC_TIP_DOGOV (
    DIC_GR_NAKAZ_ID                  INTEGER NOT NULL,
    DIC_GR_PITAN_ID                  INTEGER NOT NULL,
    DIC_TIP_DOGOV_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    PRIKAZ                           BLOB SUB_TYPE TEXT,
    PRIKAZ2                          BLOB SUB_TYPE TEXT,
    KZOT                             VARCHAR(1000),
    VIDOM_ROB                        VARCHAR(4000),
    RED_NOV                          CHAR(1),
    FORMS                            VARCHAR(1000),
    PARAMETERS                       VARCHAR(1000),
    TXT_HELP                         BLOB SUB_TYPE TEXT,
    DIC_PIDSTAVA_ID                  INTEGER,
    DIC_TXT_NAKAZ_ID1                INTEGER,
    RATIO                            SMALLINT,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_TIP_DOGOV ADD CONSTRAINT PK_DIC_TIP_DOGOV PRIMARY KEY (DIC_GR_NAKAZ_ID, DIC_GR_PITAN_ID, DIC_TIP_DOGOV_ID)#

CREATE TABLE DIC_SVYATA (
    DIC_SVYATA_ID                    INTEGER NOT NULL,
    NAZVA                            VARCHAR(140),
    SVYATA_DATE                      DATE,
    DIE_FROM                         DATE,
    DIE_TO                           DATE,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_SVYATA ADD CONSTRAINT PK_DIC_SVYATA PRIMARY KEY (DIC_SVYATA_ID)#

CREATE TABLE DIC_DAY_TRANSFER (
    DIC_DAY_TRANSFER_ID              INTEGER NOT NULL,
    DIC_SVYATA_ID                    INTEGER,
    DATE_FROM                        DATE,
    DATE_TO                          DATE,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_DAY_TRANSFER ADD CONSTRAINT PK_DIC_DAY_TRANSFER PRIMARY KEY (DIC_DAY_TRANSFER_ID)#

/* work-time types: week days or duties; DURATION holds hours.minutes */
CREATE TABLE DIC_WORK_TYPE (
    DIC_WORK_TYPE_ID                 INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    REC_TYPE                         SMALLINT,
    MO_S_H                           SMALLINT,
    MO_S_M                           SMALLINT,
    MO_F_H                           SMALLINT,
    MO_F_M                           SMALLINT,
    TU_S_H                           SMALLINT,
    TU_S_M                           SMALLINT,
    TU_F_H                           SMALLINT,
    TU_F_M                           SMALLINT,
    WE_S_H                           SMALLINT,
    WE_S_M                           SMALLINT,
    WE_F_H                           SMALLINT,
    WE_F_M                           SMALLINT,
    TH_S_H                           SMALLINT,
    TH_S_M                           SMALLINT,
    TH_F_H                           SMALLINT,
    TH_F_M                           SMALLINT,
    FR_S_H                           SMALLINT,
    FR_S_M                           SMALLINT,
    FR_F_H                           SMALLINT,
    FR_F_M                           SMALLINT,
    SA_S_H                           SMALLINT,
    SA_S_M                           SMALLINT,
    SA_F_H                           SMALLINT,
    SA_F_M                           SMALLINT,
    SU_S_H                           SMALLINT,
    SU_S_M                           SMALLINT,
    SU_F_H                           SMALLINT,
    SU_F_M                           SMALLINT,
    BREAK_H                          SMALLINT,
    BREAK_M                          SMALLINT,
    BH_S_H                           SMALLINT,
    BH_S_M                           SMALLINT,
    BH_F_H                           SMALLINT,
    BH_F_M                           SMALLINT,
    BHF_S_H                          SMALLINT,
    BHF_S_M                          SMALLINT,
    BHF_F_H                          SMALLINT,
    BHF_F_M                          SMALLINT,
    BEFORE_DUTY                      SMALLINT,
    AFTER_DUTY                       SMALLINT,
    DUTY_1_S_H                       SMALLINT,
    DUTY_1_S_M                       SMALLINT,
    DUTY_1_F_H                       SMALLINT,
    DUTY_1_F_M                       SMALLINT,
    DUTY_1_B_H                       SMALLINT,
    DUTY_1_B_M                       SMALLINT,
    DUTY_2_S_H                       SMALLINT,
    DUTY_2_S_M                       SMALLINT,
    DUTY_2_F_H                       SMALLINT,
    DUTY_2_F_M                       SMALLINT,
    DUTY_2_B_H                       SMALLINT,
    DUTY_2_B_M                       SMALLINT,
    WORK_DAYS                        VARCHAR(28),
    DURATION                         NUMERIC(15,2),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_WORK_TYPE ADD CONSTRAINT PK_DIC_WORK_TYPE PRIMARY KEY (DIC_WORK_TYPE_ID)#

CREATE TABLE DIC_ZVIT_N (
    DIC_ZVIT_N_ID                    INTEGER NOT NULL,
    NAZVA                            VARCHAR(1000),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_ZVIT_N ADD CONSTRAINT PK_DIC_ZVIT_N PRIMARY KEY (DIC_ZVIT_N_ID)#

/* row definitions of the statutory forms; PRIM is a complete select of the row */
CREATE TABLE DIC_ZVIT (
    DIC_ZVIT_ID                      INTEGER NOT NULL,
    KOD_STR                          INTEGER NOT NULL,
    NOM_STR                          INTEGER,
    NAZVA                            VARCHAR(1000),
    U_KOD_Z                          VARCHAR(10),
    KOD_Z                            VARCHAR(20),
    U_KOD_PO                         VARCHAR(10),
    KOD_PO                           VARCHAR(20),
    U_DIC_SPEC_ID                    VARCHAR(10),
    DIC_SPEC_ID                      INTEGER,
    U_DIC_MED_PRAC_ID                VARCHAR(10),
    DIC_MED_PRAC_ID                  INTEGER,
    PRIM                             BLOB SUB_TYPE TEXT,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE DIC_ZVIT ADD CONSTRAINT PK_DIC_ZVIT PRIMARY KEY (DIC_ZVIT_ID, KOD_STR)#

COMMIT#

/* foreign keys */
ALTER TABLE DIC_GRUPPA ADD CONSTRAINT FK_DIC_GRUPPA_1 FOREIGN KEY (DIC_OBLAST_ID) REFERENCES DIC_OBLAST (DIC_OBLAST_ID) ON UPDATE CASCADE#
ALTER TABLE DIC_TERRITORIY ADD CONSTRAINT FK_DIC_TERRITORIY_1 FOREIGN KEY (DIC_OBLAST_ID, DIC_GRUPPA_ID) REFERENCES DIC_GRUPPA (DIC_OBLAST_ID, DIC_GRUPPA_ID) ON UPDATE CASCADE#
ALTER TABLE DIC_RAYON_USTAN ADD CONSTRAINT FK_DIC_RAYON_USTAN_1 FOREIGN KEY (DIC_OBLAST_ID) REFERENCES DIC_OBLAST (DIC_OBLAST_ID) ON UPDATE CASCADE#
ALTER TABLE DIC_NAS_PUNKT ADD CONSTRAINT FK_DIC_NAS_PUNKT_1 FOREIGN KEY (DIC_OBLAST_ID, DIC_RAYON_USTAN_ID) REFERENCES DIC_RAYON_USTAN (DIC_OBLAST_ID, DIC_RAYON_USTAN_ID) ON UPDATE CASCADE#
ALTER TABLE DIC_SPEC ADD CONSTRAINT FK_DIC_SPEC_1 FOREIGN KEY (DIC_MED_PRAC_ID) REFERENCES DIC_MED_PRAC (DIC_MED_PRAC_ID)#
ALTER TABLE DIC_DOLGNOST ADD CONSTRAINT FK_DIC_DOLGNOST_1 FOREIGN KEY (DIC_SPEC_ID) REFERENCES DIC_SPEC (DIC_SPEC_ID)#
ALTER TABLE DIC_DOLGNOST ADD CONSTRAINT FK_DIC_DOLGNOST_2 FOREIGN KEY (DIC_TIP_PRAC_ID) REFERENCES DIC_TIP_PRAC (DIC_TIP_PRAC_ID)#
ALTER TABLE DIC_SKLAD ADD CONSTRAINT FK_DIC_SKLAD_1 FOREIGN KEY (DIC_RID_VIYSK_ID) REFERENCES DIC_RID_VIYSK (DIC_RID_VIYSK_ID) ON UPDATE CASCADE#
ALTER TABLE DIC_VIYSKOMAT ADD CONSTRAINT FK_DIC_VIYSKOMAT_1 FOREIGN KEY (DIC_OBLAST_ID) REFERENCES DIC_OBLAST (DIC_OBLAST_ID) ON UPDATE CASCADE#
ALTER TABLE DIC_GR_PITAN ADD CONSTRAINT FK_DIC_GR_PITAN_1 FOREIGN KEY (DIC_GR_NAKAZ_ID) REFERENCES DIC_GR_NAKAZ (DIC_GR_NAKAZ_ID) ON UPDATE CASCADE#
ALTER TABLE DIC_TIP_DOGOV ADD CONSTRAINT FK_DIC_TIP_DOGOV_1 FOREIGN KEY (DIC_GR_NAKAZ_ID, DIC_GR_PITAN_ID) REFERENCES DIC_GR_PITAN (DIC_GR_NAKAZ_ID, DIC_GR_PITAN_ID) ON UPDATE CASCADE#
ALTER TABLE DIC_DAY_TRANSFER ADD CONSTRAINT FK_DIC_DAY_TRANSFER_1 FOREIGN KEY (DIC_SVYATA_ID) REFERENCES DIC_SVYATA (DIC_SVYATA_ID) ON DELETE CASCADE ON UPDATE CASCADE#

COMMIT#
