#pragma once
// The data layer's classes by name alone, for a header that names them only by reference or
// pointer.

namespace vc::db {
class Database;
class DataSet;
class DataSetModel;
class DbError;
class Query;
class Services;
class Transaction;
struct ConnectParams;
} // namespace vc::db
