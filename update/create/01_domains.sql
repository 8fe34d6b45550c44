-- VellumCare database, schema release 198: character set defaults and domains.
-- One statement per terminator; UTF-8 text with a byte-order mark.

/* Text columns sort and compare by the Ukrainian rules of the WIN1251 character set. */
ALTER CHARACTER SET WIN1251 SET DEFAULT COLLATION WIN1251_UA#

/* Integer key of a record; used by the tables the program itself once added. */
CREATE DOMAIN KOD AS INTEGER#

COMMIT#
