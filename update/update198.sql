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

/* ==== Forms 46 and 40 of the sanitary-epidemiological service (2013): report lines ==== */
/* A line a region already keeps (its own wording or conditions) stays as it is. */
/* Lines of the sanitary-epidemiological service's forms, 2013 edition: Form 46 "Звіт про
   штати СЕС", tables 1 (staff at the year's end) and 2 (posts at the year's end), each for the
   main administrations (30, 31) and the laboratory centres (36, 37); Form 40 "Звіт про роботу
   СЕС", tables 7 and 7a (qualification improvement, 32 and 33) and 8 and 8a (attestation, 34 and
   35). A line's number is stored times 100; the staff type (DIC_MED_PRAC_ID: 1 doctors, 2 middle
   medical staff, 3 junior medical staff, 4 and above pharmacists and the others) is the post's.
   The lines are the forms' staff-category lines; the lines of single specialities are added by
   the region's dictionary administrator with the codes of its own post and speciality
   dictionaries. */

/* Form 46 (2013), table 1 "Штати закладу на кінець звітного року". */
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 30, 1, 100, 'Всього посад', '>=', '*', '<=', '*', NULL, NULL FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 30 AND KOD_STR = 1)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 30, 2, 200, 'Лікарі', '>=', '*', '<=', '*', '=', 1 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 30 AND KOD_STR = 2)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 30, 3, 300, 'Середній медичний персонал', '>=', '*', '<=', '*', '=', 2 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 30 AND KOD_STR = 3)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 30, 4, 400, 'Молодший медичний персонал', '>=', '*', '<=', '*', '=', 3 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 30 AND KOD_STR = 4)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 30, 5, 500, 'Інший персонал', '>=', '*', '<=', '*', '>=', 4 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 30 AND KOD_STR = 5)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 36, 1, 100, 'Всього посад', '>=', '*', '<=', '*', NULL, NULL FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 36 AND KOD_STR = 1)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 36, 2, 200, 'Лікарі', '>=', '*', '<=', '*', '=', 1 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 36 AND KOD_STR = 2)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 36, 3, 300, 'Середній медичний персонал', '>=', '*', '<=', '*', '=', 2 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 36 AND KOD_STR = 3)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 36, 4, 400, 'Молодший медичний персонал', '>=', '*', '<=', '*', '=', 3 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 36 AND KOD_STR = 4)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 36, 5, 500, 'Інший персонал', '>=', '*', '<=', '*', '>=', 4 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 36 AND KOD_STR = 5)#

/* Form 46 (2013), table 2 "Посади на кінець звітного року". */
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 31, 1, 100, 'Всього посад', '>=', '*', '<=', '*', NULL, NULL FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 31 AND KOD_STR = 1)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 31, 2, 200, 'Посади лікарів', '>=', '*', '<=', '*', '=', 1 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 31 AND KOD_STR = 2)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 31, 3, 300, 'Посади середнього медичного персоналу', '>=', '*', '<=', '*', '=', 2 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 31 AND KOD_STR = 3)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 31, 4, 400, 'Посади молодшого медичного персоналу', '>=', '*', '<=', '*', '=', 3 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 31 AND KOD_STR = 4)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 31, 5, 500, 'Посади іншого персоналу', '>=', '*', '<=', '*', '>=', 4 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 31 AND KOD_STR = 5)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 37, 1, 100, 'Всього посад', '>=', '*', '<=', '*', NULL, NULL FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 37 AND KOD_STR = 1)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 37, 2, 200, 'Посади лікарів', '>=', '*', '<=', '*', '=', 1 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 37 AND KOD_STR = 2)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 37, 3, 300, 'Посади середнього медичного персоналу', '>=', '*', '<=', '*', '=', 2 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 37 AND KOD_STR = 3)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 37, 4, 400, 'Посади молодшого медичного персоналу', '>=', '*', '<=', '*', '=', 3 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 37 AND KOD_STR = 4)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 37, 5, 500, 'Посади іншого персоналу', '>=', '*', '<=', '*', '>=', 4 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 37 AND KOD_STR = 5)#

/* Form 40 (2013), table 7 "Кількість лікарів, які підвищили кваліфікацію". */
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 32, 1, 100, 'Лікарі - всього', '>=', '*', '<=', '*', '=', 1 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 32 AND KOD_STR = 1)#

/* Form 40 (2013), table 7а "Кількість середніх медичних працівників, які підвищили кваліфікацію". */
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 33, 1, 100, 'Середні медичні працівники - всього', '>=', '*', '<=', '*', '=', 2 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 33 AND KOD_STR = 1)#

/* Form 40 (2013), table 8 "Атестація лікарів-спеціалістів". */
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 34, 1, 100, 'Лікарі-спеціалісти - всього', '>=', '*', '<=', '*', '=', 1 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 34 AND KOD_STR = 1)#

/* Form 40 (2013), table 8а "Атестація середніх медичних працівників". */
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) SELECT 35, 1, 100, 'Середні медичні працівники - всього', '>=', '*', '<=', '*', '=', 2 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 35 AND KOD_STR = 1)#

/* Release 198, no additional scripts applied. */
UPDATE PRG_TUNING SET GDB_VER = '1.0.0.198.0' WHERE PRG_TUNING_ID = 0#

/* ---- Form 20: the report rows of its staff tables 1100-1106 (report ids 1-6, 39). */
/*   Form 20 "Звіт лікувально-профілактичного закладу" (edition approved by the order of the Ministry
   of Health of Ukraine of 10.07.2007 No. 378, with its instruction): the report rows of the staff
   tables 1100 (report 1), 1101 (2), 1103 (3), 1104 (4, extended 39), 1105 (5) and 1106 (6).
   NOM_STR is the printed row number times 100. A row without PRIM is counted by the table's own
   statement with the row's post-code, speciality and staff-type conditions; a PRIM is the head of
   one SELECT ending inside its where clause (the report appends its conditions with "and").
   Table 1100 holds the rows whose numbers the table's transfers between rows rely on (1 doctors,
   47 dentists, 90 interns, 93 dental practitioners, 106/107 pharmacists), table 1101 its laboratory and
   statistics doctors (rows 1 and 2, by the specialities its transfers name); table 1106 picks its
   measure by the row: 1 staff posts, 2 occupied posts, 3 persons. An office adds the remaining
   rows of its blank in the report-row dictionary. A database that already holds rows of a table
   keeps them. */
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT * FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 1)) THEN
  BEGIN
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (1, 1, 100, 'Лікарі - всього', NULL, NULL, NULL, NULL, NULL, NULL, '=', 1, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (1, 47, 4700, 'стоматологи', NULL, NULL, NULL, NULL, '=', 411, '=', 1, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (1, 90, 9000, 'лікарі-інтерни', '>=', '1035', '<=', '1035', NULL, NULL, NULL, NULL, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (1, 93, 9300, 'зубні лікарі', '>=', '2100', '<=', '2100', NULL, NULL, NULL, NULL, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (1, 106, 10600, 'провізори', NULL, NULL, NULL, NULL, NULL, NULL, '=', 4, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (1, 107, 10700, 'фармацевти', NULL, NULL, NULL, NULL, NULL, NULL, '=', 5, NULL);
  END
END#
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT * FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 2)) THEN
  BEGIN
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (2, 1, 100, 'Лікарі-лаборанти', NULL, NULL, NULL, NULL, '=', 9, NULL, NULL, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (2, 2, 200, 'Лікарі-статистики', NULL, NULL, NULL, NULL, '=', 127, NULL, NULL, NULL);
  END
END#
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT * FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 3)) THEN
  BEGIN
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (3, 1, 100, 'Фельдшерсько-акушерські пункти', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'select shtat.*, ustan.povna_nazva povna_nazva, podr.*, ustan.nazva_obl oblast_nazva, ustan.nazva_grp gruppa_nazva, ustan.nazva_ter ter_nazva from reg_shtat shtat inner join reg_ustan ustan on shtat.dic_oblast_id = ustan.dic_oblast_id and shtat.gruppa = ustan.gruppa and shtat.territoriy = ustan.territoriy and shtat.nom_ustan = ustan.nom_ustan inner join dic_podrazd podr on shtat.dic_oblast_id = podr.dic_oblast_id and shtat.gruppa = podr.gruppa and shtat.territoriy = podr.territoriy and shtat.nom_ustan = podr.nom_ustan and shtat.dic_podrazd_id = podr.dic_podrazd_id where shtat.k_sklad <> ''керівник'' and podr.dic_tip_podrazd20_id = 4');
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (3, 2, 200, 'Фельдшерські пункти', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'select shtat.*, ustan.povna_nazva povna_nazva, podr.*, ustan.nazva_obl oblast_nazva, ustan.nazva_grp gruppa_nazva, ustan.nazva_ter ter_nazva from reg_shtat shtat inner join reg_ustan ustan on shtat.dic_oblast_id = ustan.dic_oblast_id and shtat.gruppa = ustan.gruppa and shtat.territoriy = ustan.territoriy and shtat.nom_ustan = ustan.nom_ustan inner join dic_podrazd podr on shtat.dic_oblast_id = podr.dic_oblast_id and shtat.gruppa = podr.gruppa and shtat.territoriy = podr.territoriy and shtat.nom_ustan = podr.nom_ustan and shtat.dic_podrazd_id = podr.dic_podrazd_id where shtat.k_sklad <> ''керівник'' and podr.dic_tip_podrazd20_id = 5');
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (3, 3, 300, 'Здоровпункти', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'select shtat.*, ustan.povna_nazva povna_nazva, podr.*, ustan.nazva_obl oblast_nazva, ustan.nazva_grp gruppa_nazva, ustan.nazva_ter ter_nazva from reg_shtat shtat inner join reg_ustan ustan on shtat.dic_oblast_id = ustan.dic_oblast_id and shtat.gruppa = ustan.gruppa and shtat.territoriy = ustan.territoriy and shtat.nom_ustan = ustan.nom_ustan inner join dic_podrazd podr on shtat.dic_oblast_id = podr.dic_oblast_id and shtat.gruppa = podr.gruppa and shtat.territoriy = podr.territoriy and shtat.nom_ustan = podr.nom_ustan and shtat.dic_podrazd_id = podr.dic_podrazd_id where shtat.k_sklad <> ''керівник'' and podr.dic_tip_podrazd20_id = 6');
  END
END#
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT * FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 4)) THEN
  BEGIN
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (4, 1, 100, 'Лікарі', NULL, NULL, NULL, NULL, NULL, NULL, '=', 1, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (4, 2, 200, 'Середній медичний персонал', NULL, NULL, NULL, NULL, NULL, NULL, '=', 2, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (4, 3, 300, 'Молодший медичний персонал', NULL, NULL, NULL, NULL, NULL, NULL, '=', 3, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (4, 4, 400, 'Інший персонал', NULL, NULL, NULL, NULL, NULL, NULL, '=', 6, NULL);
  END
END#
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT * FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 39)) THEN
  BEGIN
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (39, 1, 100, 'Лікарі', NULL, NULL, NULL, NULL, NULL, NULL, '=', 1, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (39, 2, 200, 'Середній медичний персонал', NULL, NULL, NULL, NULL, NULL, NULL, '=', 2, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (39, 3, 300, 'Молодший медичний персонал', NULL, NULL, NULL, NULL, NULL, NULL, '=', 3, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (39, 4, 400, 'Інший персонал', NULL, NULL, NULL, NULL, NULL, NULL, '=', 6, NULL);
  END
END#
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT * FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 5)) THEN
  BEGIN
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (5, 1, 100, 'Лікарі', NULL, NULL, NULL, NULL, NULL, NULL, '=', 1, NULL);
  END
END#
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT * FROM DIC_ZVIT WHERE DIC_ZVIT_ID = 6)) THEN
  BEGIN
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (6, 1, 100, 'Штатні посади', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (6, 2, 200, 'Зайняті посади', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_SPEC_ID, DIC_SPEC_ID, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID, PRIM) VALUES (6, 3, 300, 'Фізичні особи', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
  END
END#

/* Users and roles: a role is granted to a user without the right to pass it on; the user list,
   written on the administrator's attachment, keeps the creator it names. */
CREATE OR ALTER PROCEDURE PR_USER_PRIVILEGE (
    USER_NAME VARCHAR(63),
    ROLE_NAME VARCHAR(63),
    GRANT_ON_OFF SMALLINT)
AS
DECLARE VARIABLE Q_USER VARCHAR(130);
DECLARE VARIABLE Q_ROLE VARCHAR(130);
BEGIN
  IF (CURRENT_USER <> 'SYSDBA' AND COALESCE(CURRENT_ROLE, '') <> 'POWERADMIN') THEN
    EXCEPTION EXC_USER_PRIVILEGE;
  SELECT QUOTED FROM PR_QUOTE_NAME(:USER_NAME) INTO :Q_USER;
  SELECT QUOTED FROM PR_QUOTE_NAME(:ROLE_NAME) INTO :Q_ROLE;
  IF (Q_USER IS NULL OR Q_ROLE IS NULL OR GRANT_ON_OFF IS NULL OR GRANT_ON_OFF NOT IN (0, 1)) THEN
    EXCEPTION EXC_WRONG_ARGUMENT;
  IF (GRANT_ON_OFF = 0) THEN
    EXECUTE STATEMENT 'REVOKE ' || Q_ROLE || ' FROM ' || Q_USER;
  ELSE
    EXECUTE STATEMENT 'GRANT ' || Q_ROLE || ' TO ' || Q_USER;
END#

CREATE OR ALTER TRIGGER REG_USERS_AUDIT FOR REG_USERS ACTIVE BEFORE INSERT OR UPDATE POSITION 5 AS
BEGIN
  IF (INSERTING) THEN BEGIN
    IF (CURRENT_USER <> 'SYSDBA' OR NEW.C_USER IS NULL) THEN
      NEW.C_USER = CURRENT_USER;
    NEW.C_DATE = CURRENT_TIMESTAMP;
  END ELSE BEGIN
    NEW.C_USER = OLD.C_USER;
    NEW.C_DATE = OLD.C_DATE;
    NEW.P_USER = CURRENT_USER;
    NEW.P_DATE = CURRENT_TIMESTAMP;
  END
END#
/* Staff-schedule report for the national health service: the rows of report 41 (one per
   position of the service's vocabulary, PRIM selecting its staff rows). */
UPDATE OR INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, PRIM) VALUES (41, 1, 1, 'Лікар', 'select ''1'' as PID, shtat.DIC_OBLAST_ID, shtat.GRUPPA, shtat.TERRITORIY, shtat.NOM_USTAN, shtat.REG_SHTAT_ID, shtat.STAVKA from REG_SHTAT shtat join DIC_PODRAZD podr on podr.DIC_OBLAST_ID = shtat.DIC_OBLAST_ID and podr.GRUPPA = shtat.GRUPPA and podr.TERRITORIY = shtat.TERRITORIY and podr.NOM_USTAN = shtat.NOM_USTAN and podr.DIC_PODRAZD_ID = shtat.DIC_PODRAZD_ID join REG_USTAN ustan on ustan.DIC_OBLAST_ID = podr.DIC_OBLAST_ID and ustan.GRUPPA = podr.GRUPPA and ustan.TERRITORIY = podr.TERRITORIY and ustan.NOM_USTAN = podr.NOM_USTAN where shtat.DIC_MED_PRAC_ID = 1') MATCHING (DIC_ZVIT_ID, KOD_STR)#
UPDATE OR INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, PRIM) VALUES (41, 2, 2, 'Фахівець з базовою або неповною вищою медичною освітою', 'select ''2'' as PID, shtat.DIC_OBLAST_ID, shtat.GRUPPA, shtat.TERRITORIY, shtat.NOM_USTAN, shtat.REG_SHTAT_ID, shtat.STAVKA from REG_SHTAT shtat join DIC_PODRAZD podr on podr.DIC_OBLAST_ID = shtat.DIC_OBLAST_ID and podr.GRUPPA = shtat.GRUPPA and podr.TERRITORIY = shtat.TERRITORIY and podr.NOM_USTAN = shtat.NOM_USTAN and podr.DIC_PODRAZD_ID = shtat.DIC_PODRAZD_ID join REG_USTAN ustan on ustan.DIC_OBLAST_ID = podr.DIC_OBLAST_ID and ustan.GRUPPA = podr.GRUPPA and ustan.TERRITORIY = podr.TERRITORIY and ustan.NOM_USTAN = podr.NOM_USTAN where shtat.DIC_MED_PRAC_ID = 2') MATCHING (DIC_ZVIT_ID, KOD_STR)#
UPDATE OR INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, PRIM) VALUES (41, 3, 3, 'Молодший медичний персонал', 'select ''3'' as PID, shtat.DIC_OBLAST_ID, shtat.GRUPPA, shtat.TERRITORIY, shtat.NOM_USTAN, shtat.REG_SHTAT_ID, shtat.STAVKA from REG_SHTAT shtat join DIC_PODRAZD podr on podr.DIC_OBLAST_ID = shtat.DIC_OBLAST_ID and podr.GRUPPA = shtat.GRUPPA and podr.TERRITORIY = shtat.TERRITORIY and podr.NOM_USTAN = shtat.NOM_USTAN and podr.DIC_PODRAZD_ID = shtat.DIC_PODRAZD_ID join REG_USTAN ustan on ustan.DIC_OBLAST_ID = podr.DIC_OBLAST_ID and ustan.GRUPPA = podr.GRUPPA and ustan.TERRITORIY = podr.TERRITORIY and ustan.NOM_USTAN = podr.NOM_USTAN where shtat.DIC_MED_PRAC_ID = 3') MATCHING (DIC_ZVIT_ID, KOD_STR)#
UPDATE OR INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, PRIM) VALUES (41, 4, 4, 'Фармацевт', 'select ''4'' as PID, shtat.DIC_OBLAST_ID, shtat.GRUPPA, shtat.TERRITORIY, shtat.NOM_USTAN, shtat.REG_SHTAT_ID, shtat.STAVKA from REG_SHTAT shtat join DIC_PODRAZD podr on podr.DIC_OBLAST_ID = shtat.DIC_OBLAST_ID and podr.GRUPPA = shtat.GRUPPA and podr.TERRITORIY = shtat.TERRITORIY and podr.NOM_USTAN = shtat.NOM_USTAN and podr.DIC_PODRAZD_ID = shtat.DIC_PODRAZD_ID join REG_USTAN ustan on ustan.DIC_OBLAST_ID = podr.DIC_OBLAST_ID and ustan.GRUPPA = podr.GRUPPA and ustan.TERRITORIY = podr.TERRITORIY and ustan.NOM_USTAN = podr.NOM_USTAN where shtat.DIC_MED_PRAC_ID in (4, 5)') MATCHING (DIC_ZVIT_ID, KOD_STR)#
UPDATE OR INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, PRIM) VALUES (41, 5, 5, 'Інший персонал', 'select ''5'' as PID, shtat.DIC_OBLAST_ID, shtat.GRUPPA, shtat.TERRITORIY, shtat.NOM_USTAN, shtat.REG_SHTAT_ID, shtat.STAVKA from REG_SHTAT shtat join DIC_PODRAZD podr on podr.DIC_OBLAST_ID = shtat.DIC_OBLAST_ID and podr.GRUPPA = shtat.GRUPPA and podr.TERRITORIY = shtat.TERRITORIY and podr.NOM_USTAN = shtat.NOM_USTAN and podr.DIC_PODRAZD_ID = shtat.DIC_PODRAZD_ID join REG_USTAN ustan on ustan.DIC_OBLAST_ID = podr.DIC_OBLAST_ID and ustan.GRUPPA = podr.GRUPPA and ustan.TERRITORIY = podr.TERRITORIY and ustan.NOM_USTAN = podr.NOM_USTAN where (shtat.DIC_MED_PRAC_ID = 6 or shtat.DIC_MED_PRAC_ID is null)') MATCHING (DIC_ZVIT_ID, KOD_STR)#
