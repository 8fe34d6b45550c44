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
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (30, 1, 100, 'Всього посад', '>=', '*', '<=', '*', NULL, NULL)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (30, 2, 200, 'Лікарі', '>=', '*', '<=', '*', '=', 1)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (30, 3, 300, 'Середній медичний персонал', '>=', '*', '<=', '*', '=', 2)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (30, 4, 400, 'Молодший медичний персонал', '>=', '*', '<=', '*', '=', 3)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (30, 5, 500, 'Інший персонал', '>=', '*', '<=', '*', '>=', 4)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (36, 1, 100, 'Всього посад', '>=', '*', '<=', '*', NULL, NULL)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (36, 2, 200, 'Лікарі', '>=', '*', '<=', '*', '=', 1)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (36, 3, 300, 'Середній медичний персонал', '>=', '*', '<=', '*', '=', 2)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (36, 4, 400, 'Молодший медичний персонал', '>=', '*', '<=', '*', '=', 3)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (36, 5, 500, 'Інший персонал', '>=', '*', '<=', '*', '>=', 4)#

/* Form 46 (2013), table 2 "Посади на кінець звітного року". */
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (31, 1, 100, 'Всього посад', '>=', '*', '<=', '*', NULL, NULL)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (31, 2, 200, 'Посади лікарів', '>=', '*', '<=', '*', '=', 1)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (31, 3, 300, 'Посади середнього медичного персоналу', '>=', '*', '<=', '*', '=', 2)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (31, 4, 400, 'Посади молодшого медичного персоналу', '>=', '*', '<=', '*', '=', 3)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (31, 5, 500, 'Посади іншого персоналу', '>=', '*', '<=', '*', '>=', 4)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (37, 1, 100, 'Всього посад', '>=', '*', '<=', '*', NULL, NULL)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (37, 2, 200, 'Посади лікарів', '>=', '*', '<=', '*', '=', 1)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (37, 3, 300, 'Посади середнього медичного персоналу', '>=', '*', '<=', '*', '=', 2)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (37, 4, 400, 'Посади молодшого медичного персоналу', '>=', '*', '<=', '*', '=', 3)#
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (37, 5, 500, 'Посади іншого персоналу', '>=', '*', '<=', '*', '>=', 4)#

/* Form 40 (2013), table 7 "Кількість лікарів, які підвищили кваліфікацію". */
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (32, 1, 100, 'Лікарі - всього', '>=', '*', '<=', '*', '=', 1)#

/* Form 40 (2013), table 7а "Кількість середніх медичних працівників, які підвищили кваліфікацію". */
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (33, 1, 100, 'Середні медичні працівники - всього', '>=', '*', '<=', '*', '=', 2)#

/* Form 40 (2013), table 8 "Атестація лікарів-спеціалістів". */
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (34, 1, 100, 'Лікарі-спеціалісти - всього', '>=', '*', '<=', '*', '=', 1)#

/* Form 40 (2013), table 8а "Атестація середніх медичних працівників". */
INSERT INTO DIC_ZVIT (DIC_ZVIT_ID, KOD_STR, NOM_STR, NAZVA, U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO, U_DIC_MED_PRAC_ID, DIC_MED_PRAC_ID) VALUES (35, 1, 100, 'Середні медичні працівники - всього', '>=', '*', '<=', '*', '=', 2)#

commit#
