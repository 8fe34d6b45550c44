-- VellumCare database: release 198, additional script 1. The statements run in one transaction:
-- all of them, or none. One statement per terminator; UTF-8 text with a byte-order mark.

/* The audit-log switch PRG_TUNING2.IS_REG_LOG is the administrator's: another user's attachment
   may neither switch it off nor remove or add the settings row that holds it. Ending a
   suspension left over (2 back to 1) only switches the log on again and stays open to all. Work
   that must not be logged suspends the log for its own attachment (the session variable
   VC_REG_LOG_SUSPENDED), never here. */
CREATE OR ALTER EXCEPTION EXC_REG_LOG_SWITCH '<@Вмикати й вимикати системний лог може лише адміністратор (SYSDBA або роль POWERADMIN)@>'#

CREATE OR ALTER TRIGGER PRG_TUNING2_AUDIT_SWITCH FOR PRG_TUNING2 ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 0 AS
BEGIN
  IF (CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE IN ('RDB$ADMIN', 'POWERADMIN')) THEN
    EXIT;
  IF (DELETING) THEN
    EXCEPTION EXC_REG_LOG_SWITCH;
  IF (INSERTING) THEN BEGIN
    IF (EXISTS (SELECT 1 FROM PRG_TUNING2)) THEN
      EXCEPTION EXC_REG_LOG_SWITCH;
    EXIT;
  END
  IF (NEW.IS_REG_LOG IS DISTINCT FROM OLD.IS_REG_LOG AND NOT (OLD.IS_REG_LOG = 2 AND NEW.IS_REG_LOG = 1)) THEN
    EXCEPTION EXC_REG_LOG_SWITCH;
END#
GRANT USAGE ON EXCEPTION EXC_REG_LOG_SWITCH TO TRIGGER PRG_TUNING2_AUDIT_SWITCH#

/* A suspension left by a program that switched the log off for every workstation ends here. */
UPDATE PRG_TUNING2 SET IS_REG_LOG = 1 WHERE IS_REG_LOG = 2#

UPDATE PRG_TUNING SET GDB_VER = '1.0.0.198.1' WHERE PRG_TUNING_ID = 0#
