#pragma once
// The exchange import window as the tests fill it: the archive named, its password typed and
// "Відкрити" clicked as the user clicks it, every table of the archive then ticked.

#include "app/tests/support/ProgramFixture.h"
#include "service/exchange/ui/GdbImport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vc::apptest {

// Opens `archive` with `password` in the import window; the test fails (saying what the program
// told) unless "Виконати" is then enabled with every table ticked.
inline void OpenImportedArchive(service::TGdbImport* form, const QString& archive, const QString& password,
                                const TTestProgram& program)
{
    form->eInputFile->setText(archive);
    form->ePassword->setText(password); // typed (the test keyboard has no Cyrillic keys)
    QTest::mouseClick(Find<QPushButton>(form, QStringLiteral("bOpen")), Qt::LeftButton);
    QVERIFY2(form->bOk->isEnabled(), qPrintable(MessageTexts(program).join(u'\n')));
    QCOMPARE(form->cbSelectAll->checkState(), Qt::Checked);
}

} // namespace vc::apptest
