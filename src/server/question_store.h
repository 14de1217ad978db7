// Where the development server keeps the questions players send: rows of question_tbl in
// MariaDB through the SQL repository, or lines of a JSON-lines file in its data folder.
// Both are safe to call from the server's worker threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

#include "serverdata/base_model.h"

namespace Lumiray::Server {

// One question as stored: columns name, idea, category besides the base columns.
class QuestionModel : public OrvexStudio::Vexa::Core::Models::BaseModel {
public:
    std::string Name;
    std::string Idea;
    int Category = -1;

    static void RegisterColumns(OrvexStudio::Vexa::Core::Attributes::DbFields<QuestionModel>& fields);
};

class QuestionStore {
public:
    virtual ~QuestionStore() = default;
    // True once the question is stored (its Id set).
    virtual bool Save(QuestionModel& question) = 0;
    virtual std::string Describe() const = 0;
    // What kind of store, without where it is: safe to show to clients.
    virtual std::string Kind() const = 0;
};

// Appends one JSON object per line to <data dir>/questions.jsonl; ids count on from the
// lines already there.
class JsonLinesQuestionStore : public QuestionStore {
public:
    explicit JsonLinesQuestionStore(std::filesystem::path file);
    bool Save(QuestionModel& question) override;
    std::string Describe() const override { return "file " + _file.string(); }
    std::string Kind() const override { return "file"; }
    const std::filesystem::path& file() const { return _file; }

private:
    std::filesystem::path _file;
    std::mutex _mutex;
    std::int64_t _nextId = 1;
};

// Rows of question_tbl through BaseRepository<QuestionModel>; one repository (and
// connection) per worker thread, as a repository belongs to one thread at a time.
class DatabaseQuestionStore : public QuestionStore {
public:
    bool Save(QuestionModel& question) override;
    std::string Describe() const override { return "database table question_tbl"; }
    std::string Kind() const override { return "database"; }
    static constexpr const char* kTable = "question_tbl";
};

}  // namespace Lumiray::Server
