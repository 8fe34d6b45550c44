-- VellumCare database, schema release 198: settings rows and the version stamp.
-- One statement per terminator; UTF-8 text with a byte-order mark.

/* The single rows of the settings tables. The audit log starts switched off. */
UPDATE OR INSERT INTO PRG_TUNING (PRG_TUNING_ID, SYST_DATE) VALUES (0, CURRENT_DATE) MATCHING (PRG_TUNING_ID)#
UPDATE OR INSERT INTO PRG_TUNING2 (PRG_TUNING2_ID, IS_REG_LOG) VALUES (0, 0) MATCHING (PRG_TUNING2_ID)#

/* The stored procedures of the operational lists carry their version in the row 'PROCEDURE'. */
UPDATE DIC_TABLES SET VERSION = 13 WHERE NAZVA = 'PROCEDURE' AND COALESCE(VERSION, 0) < 13#
INSERT INTO DIC_TABLES (DIC_TABLES_ID, NAZVA, NAZVA_RUS, ISDIC, VERSION)
SELECT (SELECT COALESCE(MAX(DIC_TABLES_ID), 0) + 1 FROM DIC_TABLES), 'PROCEDURE', 'Оперативні звіти', 0, 13
  FROM RDB$DATABASE
 WHERE NOT EXISTS (SELECT 1 FROM DIC_TABLES WHERE NAZVA = 'PROCEDURE')#

COMMIT#

/* Release 198 with its first two additional scripts (made part of these scripts). */
UPDATE PRG_TUNING SET GDB_VER = '1.0.0.198.2' WHERE PRG_TUNING_ID = 0#

COMMIT#
