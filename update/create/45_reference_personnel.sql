/* Reference data: worker statuses, staff kinds, employment kinds,
   qualification categories, education and the personnel-card dictionaries.
   Codes below 10000 are system codes. */

/* Worker status of a personnel card.
   NAZVA3 is the text the status filters offer and parse back
   (a substring test), so it must stay exactly as written here. */
INSERT INTO DIC_STAN_ZAPISI (DIC_STAN_ZAPISI_ID, NAZVA, NAZVA2, NAZVA3, HELP) VALUES (0, 'основний працівник', 'основний', 'основні працівники', 'Працівники, для яких установа є основним місцем роботи')#
INSERT INTO DIC_STAN_ZAPISI (DIC_STAN_ZAPISI_ID, NAZVA, NAZVA2, NAZVA3, HELP) VALUES (1, 'зовнішній сумісник', 'зовн. сумісник', 'зовнішні сумісники', 'Працівники, які працюють в установі за зовнішнім сумісництвом')#
INSERT INTO DIC_STAN_ZAPISI (DIC_STAN_ZAPISI_ID, NAZVA, NAZVA2, NAZVA3, HELP) VALUES (4, 'тимчасово відсутній', 'тимч. відсутній', 'тимч. відсутні працівники', 'Тимчасово відсутні працівники (декретна відпустка, навчання тощо)')#
INSERT INTO DIC_STAN_ZAPISI (DIC_STAN_ZAPISI_ID, NAZVA, NAZVA2, NAZVA3, HELP) VALUES (5, 'тимчасово відсутній зовнішній сумісник', 'тимч. відсутній зовн. сум.', 'тимчасово відсутні без ставки', 'Тимчасово відсутні зовнішні сумісники')#
INSERT INTO DIC_STAN_ZAPISI (DIC_STAN_ZAPISI_ID, NAZVA, NAZVA2, NAZVA3, HELP) VALUES (6, 'працююча декретниця', 'прац. декретниця', 'працюючі декретниці', 'Працівниці, які працюють під час відпустки для догляду за дитиною')#
INSERT INTO DIC_STAN_ZAPISI (DIC_STAN_ZAPISI_ID, NAZVA, NAZVA2, NAZVA3, HELP) VALUES (8, 'кандидат', 'кандидат', 'кандидати', 'Кандидати на посаду (картка ще не оформлена наказом)')#
INSERT INTO DIC_STAN_ZAPISI (DIC_STAN_ZAPISI_ID, NAZVA, NAZVA2, NAZVA3, HELP) VALUES (9, 'звільнений', 'звільнений', 'звільнені працівники', 'Звільнені працівники')#

/* Kinds of medical staff. NAZVA of 1 to 5 names the groups of the staff
   lists; 4 and 5 carry the captions of the staff-kind selection dialog. */
INSERT INTO DIC_MED_PRAC (DIC_MED_PRAC_ID, NAZVA, NAZVA_SHORT, PRIORITET) VALUES (1, 'лікарі', 'лікарі', 1)#
INSERT INTO DIC_MED_PRAC (DIC_MED_PRAC_ID, NAZVA, NAZVA_SHORT, PRIORITET) VALUES (2, 'середній медперсонал', 'сер. медперсонал', 2)#
INSERT INTO DIC_MED_PRAC (DIC_MED_PRAC_ID, NAZVA, NAZVA_SHORT, PRIORITET) VALUES (3, 'молодший медперсонал', 'мол. медперсонал', 3)#
INSERT INTO DIC_MED_PRAC (DIC_MED_PRAC_ID, NAZVA, NAZVA_SHORT, PRIORITET) VALUES (4, 'фармацевти', 'фармацевти', 4)#
INSERT INTO DIC_MED_PRAC (DIC_MED_PRAC_ID, NAZVA, NAZVA_SHORT, PRIORITET) VALUES (5, 'фармацевти (середня освіта)', 'фармацевти (сер.осв.)', 5)#
INSERT INTO DIC_MED_PRAC (DIC_MED_PRAC_ID, NAZVA, NAZVA_SHORT, PRIORITET) VALUES (6, 'інші', 'інші', 6)#

/* Kinds of employment of a post. KOEF is the occupancy weight of the
   posts rate in the staff schedule (0 = does not occupy the rate);
   TIP2 "0" with working of the working time, "1" without. */
INSERT INTO DIC_TIP_SUMIS (DIC_TIP_SUMIS_ID, NAZVA, TIP2, KOEF) VALUES (0, 'основне місце роботи', '0', 1)#
INSERT INTO DIC_TIP_SUMIS (DIC_TIP_SUMIS_ID, NAZVA, TIP2, KOEF) VALUES (1, 'сумісництво зовнішнє', '0', 1)#
INSERT INTO DIC_TIP_SUMIS (DIC_TIP_SUMIS_ID, NAZVA, TIP2, KOEF) VALUES (2, 'сумісництво', '0', 1)#
INSERT INTO DIC_TIP_SUMIS (DIC_TIP_SUMIS_ID, NAZVA, TIP2, KOEF) VALUES (3, 'суміщення професій (посад)', '1', 0)#
INSERT INTO DIC_TIP_SUMIS (DIC_TIP_SUMIS_ID, NAZVA, TIP2, KOEF) VALUES (4, 'розширення зони обслуговування або збільшення обсягу робіт', '1', 0)#
INSERT INTO DIC_TIP_SUMIS (DIC_TIP_SUMIS_ID, NAZVA, TIP2, KOEF) VALUES (5, 'виконання обов''язків тимчасово відсутніх працівників', '1', 0)#
INSERT INTO DIC_TIP_SUMIS (DIC_TIP_SUMIS_ID, NAZVA, TIP2, KOEF) VALUES (6, 'тимчасове виконання обов''язків за вакантною посадою', '1', 0)#
INSERT INTO DIC_TIP_SUMIS (DIC_TIP_SUMIS_ID, NAZVA, TIP2, KOEF) VALUES (201, 'надбавка за високі досягнення у праці', '1', 0)#
INSERT INTO DIC_TIP_SUMIS (DIC_TIP_SUMIS_ID, NAZVA, TIP2, KOEF) VALUES (202, 'надбавка за виконання особливо важливої роботи', '1', 0)#
INSERT INTO DIC_TIP_SUMIS (DIC_TIP_SUMIS_ID, NAZVA, TIP2, KOEF) VALUES (203, 'надбавка за складність, напруженість у роботі', '1', 0)#

/* Qualification categories. 1 is the specialist title (shown for
   pharmacists as "провізор-спеціаліст" by the program itself), 2..4 the
   second, first and highest category, 6 the entry shown when a worker has
   no valid category. PRIORITET orders the highest category first. */
INSERT INTO DIC_KATEG (DIC_KATEG_ID, NAZVA, SKOR_NAZVA, PRIORITET) VALUES (0, '-', '-', 9)#
INSERT INTO DIC_KATEG (DIC_KATEG_ID, NAZVA, SKOR_NAZVA, PRIORITET) VALUES (1, 'лікар-спеціаліст', 'лікар-спец.', 4)#
INSERT INTO DIC_KATEG (DIC_KATEG_ID, NAZVA, SKOR_NAZVA, PRIORITET) VALUES (2, 'друга категорія', 'ІІ кат.', 3)#
INSERT INTO DIC_KATEG (DIC_KATEG_ID, NAZVA, SKOR_NAZVA, PRIORITET) VALUES (3, 'перша категорія', 'І кат.', 2)#
INSERT INTO DIC_KATEG (DIC_KATEG_ID, NAZVA, SKOR_NAZVA, PRIORITET) VALUES (4, 'вища категорія', 'Вища', 1)#
INSERT INTO DIC_KATEG (DIC_KATEG_ID, NAZVA, SKOR_NAZVA, PRIORITET) VALUES (5, 'молодший мед. спеціаліст', 'мол. мед. спец.', 6)#
INSERT INTO DIC_KATEG (DIC_KATEG_ID, NAZVA, SKOR_NAZVA, PRIORITET) VALUES (6, 'без категорії', 'б/к', 8)#
INSERT INTO DIC_KATEG (DIC_KATEG_ID, NAZVA, SKOR_NAZVA, PRIORITET) VALUES (7, 'спеціаліст', 'спеціаліст', 5)#

/* Kinds of personnel of a staff-schedule row (sections of the national
   classifier of occupations). 20 and 21 form the group "професіонали і
   фахівці" of the staff lists; 9 to 12 count as professionals in form 6-PV;
   10 names its own group of other staff with higher education. */
INSERT INTO DIC_TIP_PRAC (DIC_TIP_PRAC_ID, NAZVA, PRIORITET) VALUES (0, '-', 99)#
INSERT INTO DIC_TIP_PRAC (DIC_TIP_PRAC_ID, NAZVA, PRIORITET) VALUES (1, 'керівники', 1)#
INSERT INTO DIC_TIP_PRAC (DIC_TIP_PRAC_ID, NAZVA, PRIORITET) VALUES (9, 'професіонали в галузі економіки, фінансів та права', 4)#
INSERT INTO DIC_TIP_PRAC (DIC_TIP_PRAC_ID, NAZVA, PRIORITET) VALUES (10, 'інший персонал з вищою освітою', 5)#
INSERT INTO DIC_TIP_PRAC (DIC_TIP_PRAC_ID, NAZVA, PRIORITET) VALUES (11, 'професіонали в галузі інженерії та інформаційних технологій', 6)#
INSERT INTO DIC_TIP_PRAC (DIC_TIP_PRAC_ID, NAZVA, PRIORITET) VALUES (12, 'професіонали в галузі освіти, психології та соціальної роботи', 7)#
INSERT INTO DIC_TIP_PRAC (DIC_TIP_PRAC_ID, NAZVA, PRIORITET) VALUES (20, 'професіонали', 2)#
INSERT INTO DIC_TIP_PRAC (DIC_TIP_PRAC_ID, NAZVA, PRIORITET) VALUES (21, 'фахівці', 3)#
INSERT INTO DIC_TIP_PRAC (DIC_TIP_PRAC_ID, NAZVA, PRIORITET) VALUES (40, 'технічні службовці', 8)#
INSERT INTO DIC_TIP_PRAC (DIC_TIP_PRAC_ID, NAZVA, PRIORITET) VALUES (50, 'працівники сфери обслуговування', 9)#
INSERT INTO DIC_TIP_PRAC (DIC_TIP_PRAC_ID, NAZVA, PRIORITET) VALUES (70, 'кваліфіковані робітники', 10)#
INSERT INTO DIC_TIP_PRAC (DIC_TIP_PRAC_ID, NAZVA, PRIORITET) VALUES (90, 'найпростіші професії', 11)#

/* Levels of education. RIVEN_BASE: "1" higher, "2" specialised secondary,
   "3" none of these. 1 is the default of doctors and pharmacists, 3 of the
   middle staff, 0 of the others. */
INSERT INTO DIC_RIVEN_OSVIT (DIC_RIVEN_OSVIT_ID, NAZVA, RIVEN_BASE) VALUES (0, '-', '3')#
INSERT INTO DIC_RIVEN_OSVIT (DIC_RIVEN_OSVIT_ID, NAZVA, RIVEN_BASE) VALUES (1, 'повна вища', '1')#
INSERT INTO DIC_RIVEN_OSVIT (DIC_RIVEN_OSVIT_ID, NAZVA, RIVEN_BASE) VALUES (2, 'базова вища', '1')#
INSERT INTO DIC_RIVEN_OSVIT (DIC_RIVEN_OSVIT_ID, NAZVA, RIVEN_BASE) VALUES (3, 'середня спеціальна', '2')#
INSERT INTO DIC_RIVEN_OSVIT (DIC_RIVEN_OSVIT_ID, NAZVA, RIVEN_BASE) VALUES (4, 'професійно-технічна', '3')#
INSERT INTO DIC_RIVEN_OSVIT (DIC_RIVEN_OSVIT_ID, NAZVA, RIVEN_BASE) VALUES (5, 'повна загальна середня', '3')#
INSERT INTO DIC_RIVEN_OSVIT (DIC_RIVEN_OSVIT_ID, NAZVA, RIVEN_BASE) VALUES (6, 'базова загальна середня', '3')#
INSERT INTO DIC_RIVEN_OSVIT (DIC_RIVEN_OSVIT_ID, NAZVA, RIVEN_BASE) VALUES (7, 'неповна вища', '2')#

/* Kinds of education documents; 1 is the diploma. */
INSERT INTO DIC_DIPLOM (DIC_DIPLOM_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_DIPLOM (DIC_DIPLOM_ID, NAZVA) VALUES (1, 'диплом')#
INSERT INTO DIC_DIPLOM (DIC_DIPLOM_ID, NAZVA) VALUES (2, 'диплом з відзнакою')#
INSERT INTO DIC_DIPLOM (DIC_DIPLOM_ID, NAZVA) VALUES (3, 'атестат')#
INSERT INTO DIC_DIPLOM (DIC_DIPLOM_ID, NAZVA) VALUES (4, 'свідоцтво')#
INSERT INTO DIC_DIPLOM (DIC_DIPLOM_ID, NAZVA) VALUES (5, 'академічна довідка')#

/* Kinds of training. BAZOVA "базовий" marks a training that gives the
   speciality itself; 1/30/50 specialisation, 12/31/51 information courses
   of doctors, middle staff and other staff; 13 courses at the local base. */
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (0, '-', NULL, NULL)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (1, 'спеціалізація', 'базовий', 1)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (2, 'інтернатура', 'базовий', 1)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (3, 'інтернатура (заочна частина)', 'базовий', 1)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (9, 'навчання в магістратурі', 'базовий', 1)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (10, 'передатестаційний цикл (ПАЦ)', 'удосконалення', NULL)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (11, 'тематичне удосконалення (ТУ)', 'удосконалення', NULL)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (12, 'курси інформації', 'удосконалення', 1)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (13, 'навчання на місцевій базі', 'удосконалення', NULL)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (14, 'стажування', 'удосконалення', NULL)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (15, 'стажування на робочому місці', 'удосконалення', NULL)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (16, 'клінічна ординатура', 'базовий', 1)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (17, 'безперервний професійний розвиток', 'удосконалення', NULL)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (30, 'спеціалізація (середній медперсонал)', 'базовий', 2)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (31, 'курси інформації (середній медперсонал)', 'удосконалення', 2)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (35, 'первинна спеціалізація (середній медперсонал)', 'базовий', 2)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (40, 'підготовка молодших медичних спеціалістів', 'базовий', 3)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (50, 'спеціалізація (інший персонал)', 'базовий', 6)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (51, 'курси інформації (інший персонал)', 'удосконалення', 6)#
INSERT INTO DIC_VID_PIDG (DIC_VID_PIDG_ID, NAZVA, BAZOVA, DIC_MED_PRAC_ID) VALUES (52, 'навчання (інший персонал)', 'базовий', 6)#

/* Places of qualification improvement. 0 is "none", 99 a place given as
   free text (NAZVA_PROHODG of the course), 90 the place of the import,
   62 the workplace itself. */
INSERT INTO DIC_PROHODG (DIC_PROHODG_ID, NAZVA, CODE) VALUES (0, '-', NULL)#
INSERT INTO DIC_PROHODG (DIC_PROHODG_ID, NAZVA, CODE) VALUES (62, 'за місцем роботи', NULL)#
INSERT INTO DIC_PROHODG (DIC_PROHODG_ID, NAZVA, CODE) VALUES (90, 'інший заклад (імпорт)', '9999')#
INSERT INTO DIC_PROHODG (DIC_PROHODG_ID, NAZVA, CODE) VALUES (99, 'інше (вказати)', NULL)#

/* Attestation bodies. */
INSERT INTO DIC_A_ORGAN (DIC_A_ORGAN_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_A_ORGAN (DIC_A_ORGAN_ID, NAZVA) VALUES (1, 'Міністерство охорони здоров''я України')#
INSERT INTO DIC_A_ORGAN (DIC_A_ORGAN_ID, NAZVA) VALUES (2, 'атестаційна комісія обласного управління охорони здоров''я')#
INSERT INTO DIC_A_ORGAN (DIC_A_ORGAN_ID, NAZVA) VALUES (3, 'атестаційна комісія закладу охорони здоров''я')#

/* Licence issuing bodies. */
INSERT INTO DIC_L_ORGAN (DIC_L_ORGAN_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_L_ORGAN (DIC_L_ORGAN_ID, NAZVA) VALUES (1, 'Міністерство охорони здоров''я України')#

/* Diploma specialities and qualifications: only the "none" row; the
   classifiers are loaded by the dictionary standardisation. */
INSERT INTO DIC_SPEC_DIPL (DIC_SPEC_DIPL_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_KVAL_DIPL (DIC_KVAL_DIPL_ID, NAZVA) VALUES (0, '-')#

/* Specialities: the "none" row and a few specialities the program rules
   name; the classifier itself comes with the dictionary standardisation. */
INSERT INTO DIC_SPEC (DIC_SPEC_ID, NAZVA, DIC_MED_PRAC_ID) VALUES (0, '-', NULL)#
INSERT INTO DIC_SPEC (DIC_SPEC_ID, NAZVA, DIC_MED_PRAC_ID) VALUES (4, 'акушерство і гінекологія', 1)#
INSERT INTO DIC_SPEC (DIC_SPEC_ID, NAZVA, DIC_MED_PRAC_ID) VALUES (47, 'загальна практика - сімейна медицина', 1)#
INSERT INTO DIC_SPEC (DIC_SPEC_ID, NAZVA, DIC_MED_PRAC_ID) VALUES (84, 'педіатрія', 1)#
INSERT INTO DIC_SPEC (DIC_SPEC_ID, NAZVA, DIC_MED_PRAC_ID) VALUES (114, 'терапія', 1)#
INSERT INTO DIC_SPEC (DIC_SPEC_ID, NAZVA, DIC_MED_PRAC_ID) VALUES (180, 'акушерство і гінекологія (інтернатура)', 1)#
INSERT INTO DIC_SPEC (DIC_SPEC_ID, NAZVA, DIC_MED_PRAC_ID) VALUES (181, 'терапія (інтернатура)', 1)#
INSERT INTO DIC_SPEC (DIC_SPEC_ID, NAZVA, DIC_MED_PRAC_ID) VALUES (505, 'сестринська справа', 2)#
INSERT INTO DIC_SPEC (DIC_SPEC_ID, NAZVA, DIC_MED_PRAC_ID) VALUES (700, 'фармація', 4)#

/* Posts classifier: the post codes the program rules name. */
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (0, '-', 0, 0, NULL, NULL, '-', '-', '-')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (1, 'головний лікар', 0, 1, 1, '1210.1', 'керівник', 'медична', 'вища')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (201, 'головний бухгалтер', 0, 1, 6, '1231', 'керівник', 'немедична', 'вища')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (301, 'завідувач відділення - лікар', 0, 1, 1, '1229.4', 'керівник', 'медична', 'вища')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (1035, 'лікар-інтерн', 0, 20, 1, '2221.2', '-', 'медична', 'вища')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (1075, 'лікар приймального відділення', 0, 20, 1, '2221.2', '-', 'медична', 'вища')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (1100, 'лікар-стажист', 0, 20, 1, '2221.2', '-', 'медична', 'вища')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (1118, 'лікар-терапевт', 114, 20, 1, '2221.2', '-', 'медична', 'вища')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (2006, 'головна медична сестра', 505, 21, 2, '3231', 'керівник', 'медична', 'середня спеціальна')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (2100, 'зубний лікар', 0, 21, 2, '3225', '-', 'медична', 'середня спеціальна')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (2103, 'сестра медична', 505, 21, 2, '3231', '-', 'медична', 'середня спеціальна')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (4006, 'провізор-інтерн', 0, 20, 4, '2224.2', '-', 'медична', 'вища')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (6017, 'водій автотранспортних засобів', 0, 70, 6, '8322', '-', 'немедична', '-')#
INSERT INTO DIC_DOLGNOST (K4_PROF, NAZVA, DIC_SPEC_ID, DIC_TIP_PRAC_ID, DIC_MED_PRAC_ID, ZKPPTR, K_SKLAD, MED_NOT, RIVEN_BASE) VALUES (6147, 'водій санітарного автомобіля', 0, 70, 6, '8322', '-', 'немедична', '-')#

/* Disability and pension categories. 40 is the category of combatants
   (anti-terrorist operation), 999 the default of a family member. */
INSERT INTO DIC_INVALIDNIST (DIC_INVALIDNIST_ID, NAZVA, PENSIYA) VALUES (0, '-', 'ні')#
INSERT INTO DIC_INVALIDNIST (DIC_INVALIDNIST_ID, NAZVA, PENSIYA) VALUES (1, 'пенсіонер за віком', 'так')#
INSERT INTO DIC_INVALIDNIST (DIC_INVALIDNIST_ID, NAZVA, PENSIYA) VALUES (2, 'пенсіонер за вислугою років', 'так')#
INSERT INTO DIC_INVALIDNIST (DIC_INVALIDNIST_ID, NAZVA, PENSIYA) VALUES (30, 'особа з інвалідністю I групи', 'так')#
INSERT INTO DIC_INVALIDNIST (DIC_INVALIDNIST_ID, NAZVA, PENSIYA) VALUES (31, 'особа з інвалідністю II групи', 'так')#
INSERT INTO DIC_INVALIDNIST (DIC_INVALIDNIST_ID, NAZVA, PENSIYA) VALUES (32, 'особа з інвалідністю III групи', 'так')#
INSERT INTO DIC_INVALIDNIST (DIC_INVALIDNIST_ID, NAZVA, PENSIYA) VALUES (40, 'учасник бойових дій (АТО/ООС)', 'ні')#
INSERT INTO DIC_INVALIDNIST (DIC_INVALIDNIST_ID, NAZVA, PENSIYA) VALUES (50, 'особа, яка постраждала внаслідок Чорнобильської катастрофи', 'ні')#
INSERT INTO DIC_INVALIDNIST (DIC_INVALIDNIST_ID, NAZVA, PENSIYA) VALUES (999, 'не має', 'ні')#

/* Family members. 7 to 10 are children and grandchildren (their birth date
   is checked against the workers). */
INSERT INTO DIC_CHLEN_ROD (DIC_CHLEN_ROD_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_CHLEN_ROD (DIC_CHLEN_ROD_ID, NAZVA) VALUES (1, 'чоловік')#
INSERT INTO DIC_CHLEN_ROD (DIC_CHLEN_ROD_ID, NAZVA) VALUES (2, 'дружина')#
INSERT INTO DIC_CHLEN_ROD (DIC_CHLEN_ROD_ID, NAZVA) VALUES (3, 'батько')#
INSERT INTO DIC_CHLEN_ROD (DIC_CHLEN_ROD_ID, NAZVA) VALUES (4, 'мати')#
INSERT INTO DIC_CHLEN_ROD (DIC_CHLEN_ROD_ID, NAZVA) VALUES (5, 'брат')#
INSERT INTO DIC_CHLEN_ROD (DIC_CHLEN_ROD_ID, NAZVA) VALUES (6, 'сестра')#
INSERT INTO DIC_CHLEN_ROD (DIC_CHLEN_ROD_ID, NAZVA) VALUES (7, 'син')#
INSERT INTO DIC_CHLEN_ROD (DIC_CHLEN_ROD_ID, NAZVA) VALUES (8, 'дочка')#
INSERT INTO DIC_CHLEN_ROD (DIC_CHLEN_ROD_ID, NAZVA) VALUES (9, 'онук')#
INSERT INTO DIC_CHLEN_ROD (DIC_CHLEN_ROD_ID, NAZVA) VALUES (10, 'онука')#

/* Marital status by sex ("-" for both). */
INSERT INTO DIC_ROD_STAN (DIC_ROD_STAN_ID, NAZVA, SEX) VALUES (0, '-', '-')#
INSERT INTO DIC_ROD_STAN (DIC_ROD_STAN_ID, NAZVA, SEX) VALUES (1, 'одружений', 'чоловіча')#
INSERT INTO DIC_ROD_STAN (DIC_ROD_STAN_ID, NAZVA, SEX) VALUES (2, 'неодружений', 'чоловіча')#
INSERT INTO DIC_ROD_STAN (DIC_ROD_STAN_ID, NAZVA, SEX) VALUES (3, 'розлучений', 'чоловіча')#
INSERT INTO DIC_ROD_STAN (DIC_ROD_STAN_ID, NAZVA, SEX) VALUES (4, 'вдівець', 'чоловіча')#
INSERT INTO DIC_ROD_STAN (DIC_ROD_STAN_ID, NAZVA, SEX) VALUES (5, 'заміжня', 'жіноча')#
INSERT INTO DIC_ROD_STAN (DIC_ROD_STAN_ID, NAZVA, SEX) VALUES (6, 'незаміжня', 'жіноча')#
INSERT INTO DIC_ROD_STAN (DIC_ROD_STAN_ID, NAZVA, SEX) VALUES (7, 'розлучена', 'жіноча')#
INSERT INTO DIC_ROD_STAN (DIC_ROD_STAN_ID, NAZVA, SEX) VALUES (8, 'вдова', 'жіноча')#

/* Housing; 7 is service housing. */
INSERT INTO DIC_GITLO (DIC_GITLO_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_GITLO (DIC_GITLO_ID, NAZVA) VALUES (1, 'власне житло')#
INSERT INTO DIC_GITLO (DIC_GITLO_ID, NAZVA) VALUES (2, 'приватизоване житло')#
INSERT INTO DIC_GITLO (DIC_GITLO_ID, NAZVA) VALUES (3, 'житло за договором найму')#
INSERT INTO DIC_GITLO (DIC_GITLO_ID, NAZVA) VALUES (4, 'гуртожиток')#
INSERT INTO DIC_GITLO (DIC_GITLO_ID, NAZVA) VALUES (7, 'службове житло')#

/* Working conditions. */
INSERT INTO DIC_SHKIDL (DIC_SHKIDL_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_SHKIDL (DIC_SHKIDL_ID, NAZVA) VALUES (1, 'шкідливі умови праці')#
INSERT INTO DIC_SHKIDL (DIC_SHKIDL_ID, NAZVA) VALUES (2, 'особливо шкідливі умови праці')#
INSERT INTO DIC_SHKIDL (DIC_SHKIDL_ID, NAZVA) VALUES (3, 'важкі умови праці')#

/* Scientific degrees and academic titles. */
INSERT INTO DIC_VCHEN_STUP (DIC_VCHEN_STUP_ID, NAZVA, TIP_VCHEN) VALUES (0, '-', '-')#
INSERT INTO DIC_VCHEN_STUP (DIC_VCHEN_STUP_ID, NAZVA, TIP_VCHEN) VALUES (1, 'кандидат наук', 'науковий ступінь')#
INSERT INTO DIC_VCHEN_STUP (DIC_VCHEN_STUP_ID, NAZVA, TIP_VCHEN) VALUES (2, 'доктор наук', 'науковий ступінь')#
INSERT INTO DIC_VCHEN_STUP (DIC_VCHEN_STUP_ID, NAZVA, TIP_VCHEN) VALUES (3, 'доктор філософії', 'науковий ступінь')#
INSERT INTO DIC_VCHEN_STUP (DIC_VCHEN_STUP_ID, NAZVA, TIP_VCHEN) VALUES (11, 'доцент', 'вчене звання')#
INSERT INTO DIC_VCHEN_STUP (DIC_VCHEN_STUP_ID, NAZVA, TIP_VCHEN) VALUES (12, 'професор', 'вчене звання')#
INSERT INTO DIC_VCHEN_STUP (DIC_VCHEN_STUP_ID, NAZVA, TIP_VCHEN) VALUES (13, 'старший науковий співробітник', 'вчене звання')#

INSERT INTO DIC_VID_NAUK (DIC_VID_NAUK_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_VID_NAUK (DIC_VID_NAUK_ID, NAZVA) VALUES (1, 'медичні науки')#
INSERT INTO DIC_VID_NAUK (DIC_VID_NAUK_ID, NAZVA) VALUES (2, 'фармацевтичні науки')#
INSERT INTO DIC_VID_NAUK (DIC_VID_NAUK_ID, NAZVA) VALUES (3, 'біологічні науки')#

/* Languages. */
INSERT INTO DIC_MOVA (DIC_MOVA_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_MOVA (DIC_MOVA_ID, NAZVA) VALUES (1, 'українська')#
INSERT INTO DIC_MOVA (DIC_MOVA_ID, NAZVA) VALUES (2, 'англійська')#
INSERT INTO DIC_MOVA (DIC_MOVA_ID, NAZVA) VALUES (3, 'німецька')#
INSERT INTO DIC_MOVA (DIC_MOVA_ID, NAZVA) VALUES (4, 'французька')#
INSERT INTO DIC_MOVA (DIC_MOVA_ID, NAZVA) VALUES (5, 'польська')#

/* Honorary titles and awards; elected bodies and posts. */
INSERT INTO DIC_POCH_ZVAN (DIC_POCH_ZVAN_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_POCH_ZVAN (DIC_POCH_ZVAN_ID, NAZVA) VALUES (1, 'Заслужений лікар України')#
INSERT INTO DIC_POCH_ZVAN (DIC_POCH_ZVAN_ID, NAZVA) VALUES (2, 'Заслужений працівник охорони здоров''я України')#
INSERT INTO DIC_POCH_ZVAN (DIC_POCH_ZVAN_ID, NAZVA) VALUES (3, 'Народний лікар України')#
INSERT INTO DIC_POCH_ZVAN (DIC_POCH_ZVAN_ID, NAZVA) VALUES (4, 'Почесна грамота Міністерства охорони здоров''я України')#
INSERT INTO DIC_VIBIR_ORGAN (DIC_VIBIR_ORGAN_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_VIBIR_POSADA (DIC_VIBIR_POSADA_ID, NAZVA) VALUES (0, '-')#

/* Military registration. Compositions: 1 officers, 2 rank and file;
   group 100 are conscripts, 0 none; fitness 2 is limited fitness. */
INSERT INTO DIC_RID_VIYSK (DIC_RID_VIYSK_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_RID_VIYSK (DIC_RID_VIYSK_ID, NAZVA) VALUES (1, 'офіцери')#
INSERT INTO DIC_RID_VIYSK (DIC_RID_VIYSK_ID, NAZVA) VALUES (2, 'солдати, матроси, сержанти і старшини')#
INSERT INTO DIC_SKLAD (DIC_RID_VIYSK_ID, DIC_SKLAD_ID, NAZVA) VALUES (0, 0, '-')#
INSERT INTO DIC_SKLAD (DIC_RID_VIYSK_ID, DIC_SKLAD_ID, NAZVA) VALUES (1, 1, 'командний')#
INSERT INTO DIC_SKLAD (DIC_RID_VIYSK_ID, DIC_SKLAD_ID, NAZVA) VALUES (1, 2, 'медичний')#
INSERT INTO DIC_SKLAD (DIC_RID_VIYSK_ID, DIC_SKLAD_ID, NAZVA) VALUES (2, 3, 'рядовий')#
INSERT INTO DIC_SKLAD (DIC_RID_VIYSK_ID, DIC_SKLAD_ID, NAZVA) VALUES (2, 4, 'сержантський і старшинський')#
INSERT INTO DIC_GR_OBLIK (DIC_GR_OBLIK_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_GR_OBLIK (DIC_GR_OBLIK_ID, NAZVA) VALUES (1, 'Збройні Сили України')#
INSERT INTO DIC_GR_OBLIK (DIC_GR_OBLIK_ID, NAZVA) VALUES (2, 'Державна спеціальна служба транспорту')#
INSERT INTO DIC_GR_OBLIK (DIC_GR_OBLIK_ID, NAZVA) VALUES (3, 'Служба безпеки України')#
INSERT INTO DIC_GR_OBLIK (DIC_GR_OBLIK_ID, NAZVA) VALUES (100, 'призовник')#
INSERT INTO DIC_PRIDATNIST (DIC_PRIDATNIST_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_PRIDATNIST (DIC_PRIDATNIST_ID, NAZVA) VALUES (1, 'придатний до військової служби')#
INSERT INTO DIC_PRIDATNIST (DIC_PRIDATNIST_ID, NAZVA) VALUES (2, 'обмежено придатний до військової служби')#
INSERT INTO DIC_PRIDATNIST (DIC_PRIDATNIST_ID, NAZVA) VALUES (3, 'непридатний до військової служби з виключенням з військового обліку')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (0, '-')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (1, 'рекрут')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (2, 'солдат')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (3, 'молодший сержант')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (4, 'сержант')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (5, 'старший сержант')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (6, 'головний сержант')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (7, 'штаб-сержант')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (8, 'майстер-сержант')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (9, 'молодший лейтенант')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (10, 'лейтенант')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (11, 'старший лейтенант')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (12, 'капітан')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (13, 'майор')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (14, 'підполковник')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (15, 'полковник')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (17, 'старший солдат')#
INSERT INTO DIC_VIYSK_ZVAN (DIC_VIYSK_ZVAN_ID, NAZVA) VALUES (18, 'матрос')#
INSERT INTO DIC_ROZDIL_PUNKT (DIC_ROZDIL_PUNKT_ID, NAZVA) VALUES (0, '-')#

/* Kinds of length of service. 1 total (work-book P-2), 2 medical length
   of service for the long-service supplement, 5 continuous work of
   drivers, 6 length of service in the speciality. MARK 1: counted by
   default on every new work-record entry. */
INSERT INTO DIC_EXPERIENCE_TYPE (DIC_EXPERIENCE_TYPE_ID, NAME, SHORTNAME, MARK) VALUES (1, 'загальний стаж', 'загальний', 1)#
INSERT INTO DIC_EXPERIENCE_TYPE (DIC_EXPERIENCE_TYPE_ID, NAME, SHORTNAME, MARK) VALUES (2, 'стаж для надбавки за вислугу років (медичний)', 'медичний', 0)#
INSERT INTO DIC_EXPERIENCE_TYPE (DIC_EXPERIENCE_TYPE_ID, NAME, SHORTNAME, MARK) VALUES (3, 'безперервний стаж', 'безперервний', 0)#
INSERT INTO DIC_EXPERIENCE_TYPE (DIC_EXPERIENCE_TYPE_ID, NAME, SHORTNAME, MARK) VALUES (4, 'стаж державної служби', 'держслужба', 0)#
INSERT INTO DIC_EXPERIENCE_TYPE (DIC_EXPERIENCE_TYPE_ID, NAME, SHORTNAME, MARK) VALUES (5, 'безперервний стаж роботи водієм', 'водій', 0)#
INSERT INTO DIC_EXPERIENCE_TYPE (DIC_EXPERIENCE_TYPE_ID, NAME, SHORTNAME, MARK) VALUES (6, 'стаж роботи за спеціальністю', 'за спеціальністю', 0)#

commit#
