<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>vc::app</name>
    <message>
        <source>Функція &quot;%1&quot; ще не входить до цієї версії програми.</source>
        <translation>Функция &quot;%1&quot; ещё не входит в эту версию программы.</translation>
    </message>
</context>
</TS>
