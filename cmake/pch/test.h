// Precompiled once and shared by every test program: the widgets header and Qt Test's classes
// (not its module header, which reads the whole of Qt Core again).
#pragma once
#include "ui.h"
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
