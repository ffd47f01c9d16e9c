#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace standin {

// The server's SQLite file. Values reach it only as bound parameters.
class Database {
 public:
  using Value = std::variant<std::int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  // Creates the file and its tables when they are missing. A damaged file is set aside.
  explicit Database(const std::filesystem::path& file);

  std::vector<Row> run(const std::string& statement, std::initializer_list<Value> parameters = {});

 private:
  int open(const std::filesystem::path& file);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace standin
