// Precompiled for every widgets library and test: the data set plus Qt Widgets.
#pragma once
#include "data.h"
#include <QtWidgets>
