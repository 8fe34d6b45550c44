/* Reference data: vacation types and kinds, absence reasons, public
   holidays and work-time types. */

/* Vacation types; 4 is the unpaid leave. */
INSERT INTO DIC_TIP_VIDP (DIC_TIP_VIDP_ID, NAZVA) VALUES (1, 'Щорічні відпустки')#
INSERT INTO DIC_TIP_VIDP (DIC_TIP_VIDP_ID, NAZVA) VALUES (2, 'Додаткові відпустки у зв''язку з навчанням')#
INSERT INTO DIC_TIP_VIDP (DIC_TIP_VIDP_ID, NAZVA) VALUES (3, 'Творча відпустка')#
INSERT INTO DIC_TIP_VIDP (DIC_TIP_VIDP_ID, NAZVA) VALUES (4, 'Відпустки без збереження заробітної плати')#
INSERT INTO DIC_TIP_VIDP (DIC_TIP_VIDP_ID, NAZVA) VALUES (5, 'Соціальні відпустки')#

/* Vacation kinds. PERIOD_1 "+": granted for a worked period; PERIOD_2 "+":
   days not taken carry over; HOLIDAY "так": holidays lengthen it.
   Fixed roles: 1 main annual vacation; 10, 11, 16 additional annual
   vacations; 30-35, 51, 74, 84-86 allow a temporary discharge from the
   post; 50 maternity, 51 and 74 child care; 80-87, 89, 90, 93 are not
   due for a working year; 90, 99, 100 unpaid leave that shortens it. */
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (1, 'Щорічна основна відпустка', 1, '+', '+', 24, 'так', 'ст. 6 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (10, 'Щорічна додаткова відпустка за роботу із шкідливими і важкими умовами праці', 1, '+', '+', NULL, 'так', 'ст. 7 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (11, 'Щорічна додаткова відпустка за особливий характер праці', 1, '+', '+', NULL, 'так', 'ст. 8 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (13, 'Додаткова відпустка особам, які постраждали внаслідок Чорнобильської катастрофи (1, 2 категорія)', 1, '-', '-', NULL, 'так', 'ст. 20 Закону України "Про статус і соціальний захист громадян, які постраждали внаслідок Чорнобильської катастрофи"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (14, 'Додаткова відпустка особам, які постраждали внаслідок Чорнобильської катастрофи (3 категорія)', 1, '-', '-', NULL, 'так', 'ст. 21 Закону України "Про статус і соціальний захист громадян, які постраждали внаслідок Чорнобильської катастрофи"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (16, 'Інша щорічна додаткова відпустка, передбачена законодавством', 1, '+', '+', NULL, 'так', NULL)#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (30, 'Додаткова відпустка у зв''язку з навчанням у закладі вищої освіти (сесія)', 2, '-', '-', NULL, 'ні', 'ст. 15 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (31, 'Додаткова відпустка у зв''язку з навчанням у закладі вищої освіти (дипломна робота)', 2, '-', '-', NULL, 'ні', 'ст. 15 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (32, 'Додаткова відпустка у зв''язку з навчанням у закладі вищої освіти (державні іспити)', 2, '-', '-', NULL, 'ні', 'ст. 15 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (33, 'Додаткова відпустка у зв''язку з навчанням в аспірантурі', 2, '-', '-', NULL, 'ні', 'ст. 15 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (34, 'Додаткова відпустка у зв''язку з навчанням у закладі професійної освіти', 2, '-', '-', NULL, 'ні', 'ст. 14 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (35, 'Додаткова відпустка у зв''язку з навчанням у закладі загальної середньої освіти', 2, '-', '-', NULL, 'ні', 'ст. 13 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (37, 'Творча відпустка', 3, '-', '-', NULL, 'ні', 'ст. 16 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (50, 'Відпустка у зв''язку з вагітністю та пологами', 5, '-', '-', 126, 'ні', 'ст. 17 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (51, 'Відпустка для догляду за дитиною до досягнення нею трирічного віку', 5, '-', '-', NULL, 'ні', 'ст. 18 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (52, 'Додаткова відпустка працівникам, які мають двох або більше дітей віком до 15 років', 5, '-', '-', 10, 'так', 'ст. 19 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (53, 'Додаткова відпустка працівникам, які мають дитину з інвалідністю', 5, '-', '-', 10, 'так', 'ст. 19 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (54, 'Додаткова відпустка одинокій матері (батьку)', 5, '-', '-', 10, 'так', 'ст. 19 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (55, 'Додаткова відпустка усиновлювачам, опікунам, піклувальникам', 5, '-', '-', 10, 'так', 'ст. 19 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (56, 'Додаткова відпустка батькам-вихователям дитячого будинку сімейного типу', 5, '-', '-', 10, 'так', 'ст. 19 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (73, 'Відпустка у зв''язку з усиновленням дитини', 5, '-', '-', 56, 'ні', 'ст. 18-1 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (74, 'Відпустка для догляду за дитиною до досягнення нею шестирічного віку за медичним висновком', 5, '-', '-', NULL, 'ні', 'ст. 18 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (80, 'Відпустка без збереження заробітної плати матері (батьку), які мають двох або більше дітей віком до 15 років', 4, '-', '-', 14, 'ні', 'п. 1 ст. 25 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (81, 'Відпустка без збереження заробітної плати чоловікові, дружина якого перебуває у відпустці у зв''язку з вагітністю та пологами', 4, '-', '-', 14, 'ні', 'п. 2 ст. 25 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (82, 'Відпустка без збереження заробітної плати ветеранам війни та особам з інвалідністю', 4, '-', '-', NULL, 'ні', 'пп. 4-6 ст. 25 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (83, 'Відпустка без збереження заробітної плати у зв''язку з одруженням або смертю родичів', 4, '-', '-', NULL, 'ні', 'п. 11 ст. 25 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (84, 'Відпустка без збереження заробітної плати для догляду за дитиною до досягнення нею шестирічного віку', 4, '-', '-', NULL, 'ні', 'п. 3 ст. 25 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (85, 'Відпустка без збереження заробітної плати для догляду за хворим членом сім''ї', 4, '-', '-', NULL, 'ні', 'п. 12 ст. 25 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (86, 'Відпустка без збереження заробітної плати на період дії воєнного стану', 4, '-', '-', NULL, 'ні', 'ст. 12 Закону України "Про організацію трудових відносин в умовах воєнного стану"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (87, 'Відпустка без збереження заробітної плати для вступу до закладу освіти', 4, '-', '-', NULL, 'ні', 'ст. 25 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (89, 'Відпустка без збереження заробітної плати сумісникам', 4, '-', '-', NULL, 'ні', 'п. 17 ст. 25 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (90, 'Відпустка без збереження заробітної плати за згодою сторін', 4, '-', '-', NULL, 'ні', 'ст. 26 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (93, 'Відпустка без збереження заробітної плати у зв''язку з навчанням', 4, '-', '-', NULL, 'ні', 'ст. 25 Закону України "Про відпустки"')#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (99, 'Інша відпустка без збереження заробітної плати', 4, '-', '-', NULL, 'ні', NULL)#
INSERT INTO DIC_VIDPUSTKA_VID (DIC_VIDPUSTKA_VID_ID, NAZVA, DIC_TIP_VIDP_ID, PERIOD_1, PERIOD_2, DNI, HOLIDAY, NOTES) VALUES (100, 'Відпустка без збереження заробітної плати понад встановлений строк', 4, '-', '-', NULL, 'ні', NULL)#

/* Reasons of absence. 5 and 6 come with a sick-leave certificate (6
   recounts vacations), 11 is a business trip, 12 unpaid, 3 and 4 child
   care, 2 and 8 courses, 13..15 paid forced absence. */
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (1, 'Щорічна відпустка')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (2, 'Курси підвищення кваліфікації')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (3, 'Відпустка для догляду за дитиною до трьох років')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (4, 'Відпустка для догляду за дитиною до шести років')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (5, 'Вагітність та пологи (листок непрацездатності)')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (6, 'Тимчасова непрацездатність (листок непрацездатності)')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (7, 'Донорські дні')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (8, 'Навчання з відривом від роботи')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (9, 'Інші неявки, передбачені законодавством')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (10, 'Додаткова відпустка працівникам, які мають дітей')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (11, 'Відрядження')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (12, 'Відпустка без збереження заробітної плати')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (13, 'Вимушений прогул (поновлення на роботі)')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (14, 'Неповний робочий час з ініціативи власника')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (15, 'Простій не з вини працівника')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (16, 'Прогул')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (17, 'Страйк')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (18, 'Неявка з нез''ясованих причин')#
INSERT INTO DIC_VIDSUTNIST (DIC_VIDSUTNIST_ID, NAZVA) VALUES (19, 'Призупинення дії трудового договору')#

/* Public holidays and non-working days (Labour Code art. 73). The day
   and month of SVYATA_DATE repeat every year; DIE_FROM and DIE_TO are
   exclusive bounds of validity. Easter and Trinity move, so each year
   has its own row. */
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (1, 'Новий рік', '01.01.2000', NULL, NULL)#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (2, 'Різдво Христове', '07.01.2000', NULL, '01.01.2024')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (3, 'Міжнародний жіночий день', '08.03.2000', NULL, '01.01.2024')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (4, 'День праці', '01.05.2000', NULL, NULL)#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (5, 'День праці (другий день)', '02.05.2000', NULL, '01.01.2018')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (6, 'День перемоги над нацизмом у Другій світовій війні', '09.05.2000', NULL, '01.01.2023')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (7, 'День пам''яті та перемоги над нацизмом у Другій світовій війні', '08.05.2023', '31.12.2022', NULL)#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (8, 'День Конституції України', '28.06.2000', NULL, NULL)#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (9, 'День незалежності України', '24.08.2000', NULL, NULL)#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (10, 'День захисника України', '14.10.2015', '31.12.2014', '01.01.2023')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (11, 'День захисників і захисниць України', '01.10.2023', '31.12.2022', NULL)#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (12, 'Різдво Христове', '25.12.2017', '31.12.2016', NULL)#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (13, 'Великдень', '16.04.2017', '31.12.2016', '01.01.2018')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (14, 'Трійця', '04.06.2017', '31.12.2016', '01.01.2018')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (15, 'Великдень', '08.04.2018', '31.12.2017', '01.01.2019')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (16, 'Трійця', '27.05.2018', '31.12.2017', '01.01.2019')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (17, 'Великдень', '28.04.2019', '31.12.2018', '01.01.2020')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (18, 'Трійця', '16.06.2019', '31.12.2018', '01.01.2020')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (19, 'Великдень', '19.04.2020', '31.12.2019', '01.01.2021')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (20, 'Трійця', '07.06.2020', '31.12.2019', '01.01.2021')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (21, 'Великдень', '02.05.2021', '31.12.2020', '01.01.2022')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (22, 'Трійця', '20.06.2021', '31.12.2020', '01.01.2022')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (23, 'Великдень', '24.04.2022', '31.12.2021', '01.01.2023')#
INSERT INTO DIC_SVYATA (DIC_SVYATA_ID, NAZVA, SVYATA_DATE, DIE_FROM, DIE_TO) VALUES (24, 'Трійця', '12.06.2022', '31.12.2021', '01.01.2023')#

/* Transferred working days of 2021: a working day next to a holiday was
   made a day off (DATE_FROM) and a Saturday a working day (DATE_TO). */
INSERT INTO DIC_DAY_TRANSFER (DIC_DAY_TRANSFER_ID, DIC_SVYATA_ID, DATE_FROM, DATE_TO) VALUES (1, 2, '08.01.2021', '16.01.2021')#
INSERT INTO DIC_DAY_TRANSFER (DIC_DAY_TRANSFER_ID, DIC_SVYATA_ID, DATE_FROM, DATE_TO) VALUES (2, 9, '23.08.2021', '28.08.2021')#
INSERT INTO DIC_DAY_TRANSFER (DIC_DAY_TRANSFER_ID, DIC_SVYATA_ID, DATE_FROM, DATE_TO) VALUES (3, 10, '15.10.2021', '23.10.2021')#

/* Work-time types. 1..4 are the working weeks a new monthly schedule
   takes for the rates 1, 0.75, 0.5 and 0.25, 8 its duty. */
INSERT INTO DIC_WORK_TYPE (DIC_WORK_TYPE_ID, NAZVA, REC_TYPE, MO_S_H, MO_S_M, MO_F_H, MO_F_M, TU_S_H, TU_S_M, TU_F_H, TU_F_M, WE_S_H, WE_S_M, WE_F_H, WE_F_M, TH_S_H, TH_S_M, TH_F_H, TH_F_M, FR_S_H, FR_S_M, FR_F_H, FR_F_M, SA_S_H, SA_S_M, SA_F_H, SA_F_M, SU_S_H, SU_S_M, SU_F_H, SU_F_M, BREAK_H, BREAK_M, BH_S_H, BH_S_M, BH_F_H, BH_F_M, BHF_S_H, BHF_S_M, BHF_F_H, BHF_F_M, BEFORE_DUTY, AFTER_DUTY, DUTY_1_S_H, DUTY_1_S_M, DUTY_1_F_H, DUTY_1_F_M, DUTY_1_B_H, DUTY_1_B_M, DUTY_2_S_H, DUTY_2_S_M, DUTY_2_F_H, DUTY_2_F_M, DUTY_2_B_H, DUTY_2_B_M, WORK_DAYS, DURATION) VALUES (1, 'Повна ставка: 40 годин на тиждень', 0, 8, 0, 17, 0, 8, 0, 17, 0, 8, 0, 17, 0, 8, 0, 17, 0, 8, 0, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 8, 0, 16, 0, 8, 0, 16, 0, 1, 1, 8, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 'Пн.,Вт.,Ср.,Чт.,Пт.', 40)#
INSERT INTO DIC_WORK_TYPE (DIC_WORK_TYPE_ID, NAZVA, REC_TYPE, MO_S_H, MO_S_M, MO_F_H, MO_F_M, TU_S_H, TU_S_M, TU_F_H, TU_F_M, WE_S_H, WE_S_M, WE_F_H, WE_F_M, TH_S_H, TH_S_M, TH_F_H, TH_F_M, FR_S_H, FR_S_M, FR_F_H, FR_F_M, SA_S_H, SA_S_M, SA_F_H, SA_F_M, SU_S_H, SU_S_M, SU_F_H, SU_F_M, BREAK_H, BREAK_M, BH_S_H, BH_S_M, BH_F_H, BH_F_M, BHF_S_H, BHF_S_M, BHF_F_H, BHF_F_M, BEFORE_DUTY, AFTER_DUTY, DUTY_1_S_H, DUTY_1_S_M, DUTY_1_F_H, DUTY_1_F_M, DUTY_1_B_H, DUTY_1_B_M, DUTY_2_S_H, DUTY_2_S_M, DUTY_2_F_H, DUTY_2_F_M, DUTY_2_B_H, DUTY_2_B_M, WORK_DAYS, DURATION) VALUES (2, '0,75 ставки: 30 годин на тиждень', 0, 8, 0, 14, 0, 8, 0, 14, 0, 8, 0, 14, 0, 8, 0, 14, 0, 8, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 13, 0, 8, 0, 13, 0, 1, 1, 8, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 'Пн.,Вт.,Ср.,Чт.,Пт.', 30)#
INSERT INTO DIC_WORK_TYPE (DIC_WORK_TYPE_ID, NAZVA, REC_TYPE, MO_S_H, MO_S_M, MO_F_H, MO_F_M, TU_S_H, TU_S_M, TU_F_H, TU_F_M, WE_S_H, WE_S_M, WE_F_H, WE_F_M, TH_S_H, TH_S_M, TH_F_H, TH_F_M, FR_S_H, FR_S_M, FR_F_H, FR_F_M, SA_S_H, SA_S_M, SA_F_H, SA_F_M, SU_S_H, SU_S_M, SU_F_H, SU_F_M, BREAK_H, BREAK_M, BH_S_H, BH_S_M, BH_F_H, BH_F_M, BHF_S_H, BHF_S_M, BHF_F_H, BHF_F_M, BEFORE_DUTY, AFTER_DUTY, DUTY_1_S_H, DUTY_1_S_M, DUTY_1_F_H, DUTY_1_F_M, DUTY_1_B_H, DUTY_1_B_M, DUTY_2_S_H, DUTY_2_S_M, DUTY_2_F_H, DUTY_2_F_M, DUTY_2_B_H, DUTY_2_B_M, WORK_DAYS, DURATION) VALUES (3, '0,5 ставки: 20 годин на тиждень', 0, 8, 0, 12, 0, 8, 0, 12, 0, 8, 0, 12, 0, 8, 0, 12, 0, 8, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 11, 0, 8, 0, 11, 0, 1, 1, 8, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 'Пн.,Вт.,Ср.,Чт.,Пт.', 20)#
INSERT INTO DIC_WORK_TYPE (DIC_WORK_TYPE_ID, NAZVA, REC_TYPE, MO_S_H, MO_S_M, MO_F_H, MO_F_M, TU_S_H, TU_S_M, TU_F_H, TU_F_M, WE_S_H, WE_S_M, WE_F_H, WE_F_M, TH_S_H, TH_S_M, TH_F_H, TH_F_M, FR_S_H, FR_S_M, FR_F_H, FR_F_M, SA_S_H, SA_S_M, SA_F_H, SA_F_M, SU_S_H, SU_S_M, SU_F_H, SU_F_M, BREAK_H, BREAK_M, BH_S_H, BH_S_M, BH_F_H, BH_F_M, BHF_S_H, BHF_S_M, BHF_F_H, BHF_F_M, BEFORE_DUTY, AFTER_DUTY, DUTY_1_S_H, DUTY_1_S_M, DUTY_1_F_H, DUTY_1_F_M, DUTY_1_B_H, DUTY_1_B_M, DUTY_2_S_H, DUTY_2_S_M, DUTY_2_F_H, DUTY_2_F_M, DUTY_2_B_H, DUTY_2_B_M, WORK_DAYS, DURATION) VALUES (4, '0,25 ставки: 10 годин на тиждень', 0, 8, 0, 10, 0, 8, 0, 10, 0, 8, 0, 10, 0, 8, 0, 10, 0, 8, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 9, 0, 8, 0, 9, 0, 1, 1, 8, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 'Пн.,Вт.,Ср.,Чт.,Пт.', 10)#
INSERT INTO DIC_WORK_TYPE (DIC_WORK_TYPE_ID, NAZVA, REC_TYPE, MO_S_H, MO_S_M, MO_F_H, MO_F_M, TU_S_H, TU_S_M, TU_F_H, TU_F_M, WE_S_H, WE_S_M, WE_F_H, WE_F_M, TH_S_H, TH_S_M, TH_F_H, TH_F_M, FR_S_H, FR_S_M, FR_F_H, FR_F_M, SA_S_H, SA_S_M, SA_F_H, SA_F_M, SU_S_H, SU_S_M, SU_F_H, SU_F_M, BREAK_H, BREAK_M, BH_S_H, BH_S_M, BH_F_H, BH_F_M, BHF_S_H, BHF_S_M, BHF_F_H, BHF_F_M, BEFORE_DUTY, AFTER_DUTY, DUTY_1_S_H, DUTY_1_S_M, DUTY_1_F_H, DUTY_1_F_M, DUTY_1_B_H, DUTY_1_B_M, DUTY_2_S_H, DUTY_2_S_M, DUTY_2_F_H, DUTY_2_F_M, DUTY_2_B_H, DUTY_2_B_M, WORK_DAYS, DURATION) VALUES (8, 'Чергування: доба', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 8, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 'Чергування', 24)#

commit#
