-- VellumCare database, schema release 198: personnel orders and staff orders.
-- One statement per terminator; UTF-8 text with a byte-order mark.


CREATE TABLE REG_NAKAZ (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    DIC_GR_NAKAZ_ID                  INTEGER NOT NULL,
    REG_NAKAZ_ID                     INTEGER NOT NULL,
    NAKAZ_DATE                       DATE,
    NUMBER                           INTEGER,
    PRIMITKA                         VARCHAR(1000),
    PIDPIS                           CHAR(1),
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_NAKAZ ADD CONSTRAINT PK_REG_NAKAZ PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, DIC_GR_NAKAZ_ID, REG_NAKAZ_ID)#

/* ids of new orders: one sequence for every workstation, so that two never draw the same id */
CREATE SEQUENCE GEN_REG_NAKAZ_ID#

/* paragraphs of an order; renumbering a paragraph carries its items along */
CREATE TABLE REG_NAKAZ_TXT (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    DIC_GR_NAKAZ_ID                  INTEGER NOT NULL,
    REG_NAKAZ_ID                     INTEGER NOT NULL,
    REG_NAKAZ_TXT_ID                 INTEGER NOT NULL,
    DIC_GR_PITAN_ID                  INTEGER,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_NAKAZ_TXT ADD CONSTRAINT PK_REG_NAKAZ_TXT PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, REG_NAKAZ_TXT_ID)#

CREATE TABLE REG_NAKAZ_TXT_P (
    DIC_OBLAST_ID                    INTEGER NOT NULL,
    GRUPPA                           INTEGER NOT NULL,
    TERRITORIY                       INTEGER NOT NULL,
    NOM_USTAN                        INTEGER NOT NULL,
    DIC_GR_NAKAZ_ID                  INTEGER NOT NULL,
    REG_NAKAZ_ID                     INTEGER NOT NULL,
    REG_NAKAZ_TXT_ID                 INTEGER NOT NULL,
    REG_NAKAZ_TXT_P_ID               INTEGER NOT NULL,
    DIC_GR_PITAN_ID                  INTEGER,
    DIC_TIP_DOGOV_ID                 INTEGER,
    TXT_PUNKT                        BLOB SUB_TYPE TEXT,
    TXT_PIDSTAVA                     VARCHAR(1000),
    TXT_END                          VARCHAR(1000),
    ZAYAVA_DATE                      DATE,
    DIC_PIDSTAVA_ID                  INTEGER,
    DIC_TXT_NAKAZ_ID1                INTEGER,
    DIC_TXT_NAKAZ_ID2                INTEGER,
    MERGED_P_ID                      KOD,
    C_USER                           VARCHAR(32),
    C_DATE                           TIMESTAMP,
    P_USER                           VARCHAR(32),
    P_DATE                           TIMESTAMP
)#
ALTER TABLE REG_NAKAZ_TXT_P ADD CONSTRAINT PK_REG_NAKAZ_TXT_P PRIMARY KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID)#

CREATE TABLE STAFFORDERS (
    ID                               VARCHAR(36) NOT NULL,
    NAME                             VARCHAR(256),
    TEMPLATEID                       VARCHAR(36),
    NUMBER                           VARCHAR(32),
    ORDERDATE                        DATE,
    CONTENT                          BLOB SUB_TYPE BINARY
)#
ALTER TABLE STAFFORDERS ADD CONSTRAINT PK_STAFFORDERS PRIMARY KEY (ID)#

CREATE TABLE STAFFORDERDEPENDS (
    ORDERID                          VARCHAR(36) NOT NULL,
    TABLECODE                        INTEGER,
    REGIONID                         INTEGER,
    GROUPID                          INTEGER,
    TERRITORYID                      INTEGER,
    INSTITUTIONID                    INTEGER,
    WORKERID                         INTEGER,
    DATAID                           INTEGER
)#

COMMIT#

/* foreign keys */
ALTER TABLE REG_NAKAZ ADD CONSTRAINT FK_REG_NAKAZ_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN) REFERENCES REG_USTAN (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_NAKAZ ADD CONSTRAINT FK_REG_NAKAZ_2 FOREIGN KEY (DIC_GR_NAKAZ_ID) REFERENCES DIC_GR_NAKAZ (DIC_GR_NAKAZ_ID) ON UPDATE CASCADE#
ALTER TABLE REG_NAKAZ_TXT ADD CONSTRAINT FK_REG_NAKAZ_TXT_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, DIC_GR_NAKAZ_ID, REG_NAKAZ_ID) REFERENCES REG_NAKAZ (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, DIC_GR_NAKAZ_ID, REG_NAKAZ_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE REG_NAKAZ_TXT_P ADD CONSTRAINT FK_REG_NAKAZ_TXT_P_1 FOREIGN KEY (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, REG_NAKAZ_TXT_ID) REFERENCES REG_NAKAZ_TXT (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, REG_NAKAZ_TXT_ID) ON DELETE CASCADE ON UPDATE CASCADE#
ALTER TABLE STAFFORDERDEPENDS ADD CONSTRAINT FK_STAFFORDERDEPENDS_1 FOREIGN KEY (ORDERID) REFERENCES STAFFORDERS (ID) ON DELETE CASCADE ON UPDATE CASCADE#

COMMIT#
