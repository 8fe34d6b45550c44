-- VellumCare database: release 198, additional script 2. The statements run in one transaction:
-- all of them, or none. One statement per terminator; UTF-8 text with a byte-order mark.

/* The largest size of the audit log (PRG_TUNING2.REG_LOG_MAX_COUNT), to which the log is trimmed
   for every workstation, is the administrator's as its switch is: another user's attachment may
   not change it. */
CREATE OR ALTER EXCEPTION EXC_REG_LOG_SWITCH '<@Вмикати й вимикати системний лог і змінювати найбільшу кількість його записів може лише адміністратор (SYSDBA або роль POWERADMIN)@>'#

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
  IF (NEW.REG_LOG_MAX_COUNT IS DISTINCT FROM OLD.REG_LOG_MAX_COUNT) THEN
    EXCEPTION EXC_REG_LOG_SWITCH;
END#

UPDATE PRG_TUNING SET GDB_VER = '1.0.0.198.2' WHERE PRG_TUNING_ID = 0#
