-- VellumCare database: the upgrade from release 197 to release 198. The statements run in one
-- transaction: all of them, or none. One statement per terminator; UTF-8 text with a byte-order mark.

/* The audit log can be suspended for one attachment (the upgrade, a clean-up, an import) through
   its session variable VC_REG_LOG_SUSPENDED, so that the changes other users make meanwhile are
   still logged. */
CREATE OR ALTER PROCEDURE PR_REG_LOG_WRITE (
    TABLE_NAME VARCHAR(32),
    OPERATION SMALLINT,
    DIC_OBLAST_ID INTEGER,
    GRUPPA INTEGER,
    TERRITORIY INTEGER,
    NOM_USTAN INTEGER,
    REG_KADR_PD_ID INTEGER,
    REG_ID INTEGER,
    NAME VARCHAR(1000))
AS
DECLARE VARIABLE STATE SMALLINT;
BEGIN
  /* an attachment that suspended the log for itself (an upgrade, a clean-up, an import) */
  IF (RDB$GET_CONTEXT('USER_SESSION', 'VC_REG_LOG_SUSPENDED') = '1') THEN
    EXIT;
  STATE = NULL;
  SELECT FIRST 1 IS_REG_LOG FROM PRG_TUNING2 INTO :STATE;
  IF (STATE IS DISTINCT FROM 1) THEN
    EXIT;
  INSERT INTO REG_LOG (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, TABLE_NAME, OPERATION,
                       REG_KADR_PD_ID, REG_ID, NAME, USER_NAME, DATE_TIME)
  VALUES (:DIC_OBLAST_ID, :GRUPPA, :TERRITORIY, :NOM_USTAN, :TABLE_NAME, :OPERATION,
          :REG_KADR_PD_ID, :REG_ID, :NAME, CURRENT_USER, CURRENT_TIMESTAMP);
END#

/* The audit viewer filters the log by dates, newest first. */
CREATE DESCENDING INDEX IDX_REG_LOG_DATE_TIME ON REG_LOG (DATE_TIME)#

/* Saved universal reports take their keys from a sequence: two workstations saving at once never
   share one. It starts past the keys already given. */
EXECUTE BLOCK AS
DECLARE VARIABLE N INTEGER;
BEGIN
  IF (NOT EXISTS (SELECT * FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_DIC_UNIVERS_ID')) THEN
  BEGIN
    SELECT COALESCE(MAX(DIC_UNIVERS_ID), 0) FROM DIC_UNIVERS INTO :N;
    EXECUTE STATEMENT 'CREATE SEQUENCE GEN_DIC_UNIVERS_ID START WITH ' || N;
  END
END#

/* Release 198, no additional scripts applied. */
UPDATE PRG_TUNING SET GDB_VER = '1.0.0.198.0' WHERE PRG_TUNING_ID = 0#

/* Staff-schedule report for the national health service: the rows of report 41 (one per
   position of the service's vocabulary, PRIM selecting its staff rows). */
UPDATE OR INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, PRIM) VALUES (41, 1, 1, 'Лікар', 'select ''1'' as PID, shtat.DIC_OBLAST_ID, shtat.GRUPPA, shtat.TERRITORIY, shtat.NOM_USTAN, shtat.REG_SHTAT_ID, shtat.STAVKA from REG_SHTAT shtat join DIC_PODRAZD podr on podr.DIC_OBLAST_ID = shtat.DIC_OBLAST_ID and podr.GRUPPA = shtat.GRUPPA and podr.TERRITORIY = shtat.TERRITORIY and podr.NOM_USTAN = shtat.NOM_USTAN and podr.DIC_PODRAZD_ID = shtat.DIC_PODRAZD_ID join REG_USTAN ustan on ustan.DIC_OBLAST_ID = podr.DIC_OBLAST_ID and ustan.GRUPPA = podr.GRUPPA and ustan.TERRITORIY = podr.TERRITORIY and ustan.NOM_USTAN = podr.NOM_USTAN where shtat.DIC_MED_PRAC_ID = 1') MATCHING (DIC_ZVIT_ID, KOD_STR)#
UPDATE OR INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, PRIM) VALUES (41, 2, 2, 'Фахівець з базовою або неповною вищою медичною освітою', 'select ''2'' as PID, shtat.DIC_OBLAST_ID, shtat.GRUPPA, shtat.TERRITORIY, shtat.NOM_USTAN, shtat.REG_SHTAT_ID, shtat.STAVKA from REG_SHTAT shtat join DIC_PODRAZD podr on podr.DIC_OBLAST_ID = shtat.DIC_OBLAST_ID and podr.GRUPPA = shtat.GRUPPA and podr.TERRITORIY = shtat.TERRITORIY and podr.NOM_USTAN = shtat.NOM_USTAN and podr.DIC_PODRAZD_ID = shtat.DIC_PODRAZD_ID join REG_USTAN ustan on ustan.DIC_OBLAST_ID = podr.DIC_OBLAST_ID and ustan.GRUPPA = podr.GRUPPA and ustan.TERRITORIY = podr.TERRITORIY and ustan.NOM_USTAN = podr.NOM_USTAN where shtat.DIC_MED_PRAC_ID = 2') MATCHING (DIC_ZVIT_ID, KOD_STR)#
UPDATE OR INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, PRIM) VALUES (41, 3, 3, 'Молодший медичний персонал', 'select ''3'' as PID, shtat.DIC_OBLAST_ID, shtat.GRUPPA, shtat.TERRITORIY, shtat.NOM_USTAN, shtat.REG_SHTAT_ID, shtat.STAVKA from REG_SHTAT shtat join DIC_PODRAZD podr on podr.DIC_OBLAST_ID = shtat.DIC_OBLAST_ID and podr.GRUPPA = shtat.GRUPPA and podr.TERRITORIY = shtat.TERRITORIY and podr.NOM_USTAN = shtat.NOM_USTAN and podr.DIC_PODRAZD_ID = shtat.DIC_PODRAZD_ID join REG_USTAN ustan on ustan.DIC_OBLAST_ID = podr.DIC_OBLAST_ID and ustan.GRUPPA = podr.GRUPPA and ustan.TERRITORIY = podr.TERRITORIY and ustan.NOM_USTAN = podr.NOM_USTAN where shtat.DIC_MED_PRAC_ID = 3') MATCHING (DIC_ZVIT_ID, KOD_STR)#
UPDATE OR INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, PRIM) VALUES (41, 4, 4, 'Фармацевт', 'select ''4'' as PID, shtat.DIC_OBLAST_ID, shtat.GRUPPA, shtat.TERRITORIY, shtat.NOM_USTAN, shtat.REG_SHTAT_ID, shtat.STAVKA from REG_SHTAT shtat join DIC_PODRAZD podr on podr.DIC_OBLAST_ID = shtat.DIC_OBLAST_ID and podr.GRUPPA = shtat.GRUPPA and podr.TERRITORIY = shtat.TERRITORIY and podr.NOM_USTAN = shtat.NOM_USTAN and podr.DIC_PODRAZD_ID = shtat.DIC_PODRAZD_ID join REG_USTAN ustan on ustan.DIC_OBLAST_ID = podr.DIC_OBLAST_ID and ustan.GRUPPA = podr.GRUPPA and ustan.TERRITORIY = podr.TERRITORIY and ustan.NOM_USTAN = podr.NOM_USTAN where shtat.DIC_MED_PRAC_ID in (4, 5)') MATCHING (DIC_ZVIT_ID, KOD_STR)#
UPDATE OR INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, PRIM) VALUES (41, 5, 5, 'Інший персонал', 'select ''5'' as PID, shtat.DIC_OBLAST_ID, shtat.GRUPPA, shtat.TERRITORIY, shtat.NOM_USTAN, shtat.REG_SHTAT_ID, shtat.STAVKA from REG_SHTAT shtat join DIC_PODRAZD podr on podr.DIC_OBLAST_ID = shtat.DIC_OBLAST_ID and podr.GRUPPA = shtat.GRUPPA and podr.TERRITORIY = shtat.TERRITORIY and podr.NOM_USTAN = shtat.NOM_USTAN and podr.DIC_PODRAZD_ID = shtat.DIC_PODRAZD_ID join REG_USTAN ustan on ustan.DIC_OBLAST_ID = podr.DIC_OBLAST_ID and ustan.GRUPPA = podr.GRUPPA and ustan.TERRITORIY = podr.TERRITORIY and ustan.NOM_USTAN = podr.NOM_USTAN where (shtat.DIC_MED_PRAC_ID = 6 or shtat.DIC_MED_PRAC_ID is null)') MATCHING (DIC_ZVIT_ID, KOD_STR)#
