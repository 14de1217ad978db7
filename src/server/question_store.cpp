/*
 * Keeps received questions either as one JSON object per line in a file or as rows through a
 * repository. Both Save methods return whether the question was stored; the file store numbers
 * questions itself, continuing from the lines it finds at start.
 */
#include "server/question_store.h"

#include "serverdata/base_repository.h"

#include <nlohmann/json.hpp>


namespace Lumiray::Server {

void QuestionModel::RegisterColumns(OrvexStudio::Vexa::Core::Attributes::DbFields<QuestionModel>& fields) {
    BaseModel::RegisterColumns(fields);
    // A new field must be added here and in the row of JsonLinesQuestionStore::Save, which does
    // not use this list.
    fields.Field("name", &QuestionModel::Name).Field("idea", &QuestionModel::Idea).Field("category", &QuestionModel::Category);
}

JsonLinesQuestionStore::JsonLinesQuestionStore(std::filesystem::path file) : _file(std::move(file)) {
    std::ifstream in(_file);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) ++_nextId;
}

bool JsonLinesQuestionStore::Save(QuestionModel& question) {
    // Held from reading _nextId to raising it, so parallel saves cannot share an id or mix their
    // lines.
    std::lock_guard lock(_mutex);
    question.CreateDate = question.UpdateDate = platform::db::DateTime::Now();
    nlohmann::json row = {{"id", _nextId},           {"create_dt", question.CreateDate->ToString()},
                          {"name", question.Name},   {"idea", question.Idea},
                          {"category", question.Category}};
    // One write of the whole line, so a crash leaves at most a torn last line, never a mixed one.
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    // Invalid UTF-8 is replaced instead of throwing, and line breaks inside the text are escaped,
    // so one question stays one line.
    const std::string text = row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) return false;
    // Raised only after a successful write, so a failed save uses up no id.
    question.Id = _nextId++;
    return true;
}

bool DatabaseQuestionStore::Save(QuestionModel& question) {
    // Each thread gets its own repository, made on its first save, so the threads share no
    // repository object.
    thread_local OrvexStudio::Vexa::Core::Repository::BaseRepository<QuestionModel> repository(kTable);
    return repository.Insert(question) != nullptr;
}

}  // namespace Lumiray::Server
