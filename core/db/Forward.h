#pragma once
// The data layer's classes by name only, for headers that pass them by reference or pointer.

namespace vc::db {
class Database;
class Transaction;
class Query;
class DataSet;
class DataSetModel;
} // namespace vc::db
