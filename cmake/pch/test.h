// Precompiled once and shared by every test program.
#pragma once
#include "ui.h"
#include <QtTest>
