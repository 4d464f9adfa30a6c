/*
 * Keeps the user's settings record in step with its database row, and builds the rows of the
 * settings and help lists. Loading sets the defaults and lays the stored values over them; from
 * then on a recorded change leads to a write. A class-wide pointer shares the same record with the
 * static getters, which need no dialog at hand.
 */
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"

#include "games/dozudazodUruzez/store/FixedRows.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/events/Lifetime.h"

#include <array>

namespace dozu {
namespace {

ClassWide<std::shared_ptr<AOptionsObject>> theOptions;

// Each chapter gives a header and a body row that share an id, counted from 1.
ListRows helpChapters()
{
    ListRows rows;
    int id = 0;
    for (const QString& title : TextHandler::list("helpCategoryText")) {
        ++id;
        append(rows, {makeHeader(ACategoryObject::Type::Help, id, title),
                      std::make_shared<ABasicInfoObject>(ABasicInfoObject{.id = id})});
    }
    return rows;
}

ListRows settingsSections(const ListItem& options)
{
    // The counts must fit `SettingsRow`: counted from 1, the headers take rows 1, 4, 10 and 15, so
    // the lines are rows 2 to 3, 5 to 9, 11 to 14 and 16.
    constexpr std::array linesPerSection{2, 5, 4, 1};
    ListRows rows;
    int section = 0;
    for (const int lines : linesPerSection) {
        rows.emplace_back(
            makeHeader(ACategoryObject::Type::Options, section + 1, TextHandler::text("optionsCat", section)));
        rows.insert(rows.end(), lines, options);
        ++section;
    }
    return rows;
}

} // namespace

OptionsDialog::OptionsDialog(Stores& stores)
    : m_stores(stores)
    , m_options(std::make_shared<AOptionsObject>())
    , m_infos(makeFeedbackNotices())
    , m_helpList(helpChapters())
{
    *theOptions = m_options;
    s_previewOn = false;
    append(m_helpList, m_infos);
}

// Before a dialog exists, this makes a record of its own; the constructor then replaces it, so a
// reference kept from earlier would not see the loaded settings.
AOptionsObject& OptionsDialog::theOptionsObject()
{
    if (!*theOptions)
        *theOptions = std::make_shared<AOptionsObject>();
    return **theOptions;
}

void OptionsDialog::loadOptions()
{
    m_loading = m_stores.conn().execute(m_stores.schema().options.select(), [this](const SqlResult& result) {
        if (result.error)
            return;
        // Listening starts only after a successful read, so after a failed one later changes are
        // not written to the row.
        m_changes = m_options->listen(RecordEvent::updateThis, [this] { writeChanges(); });
        m_options->defaultValues();
        if (result.rows.empty())
            persistOptions();
        else
            takeRow(result.rows.front());

        m_stores.prizedrawHandler().loadPrizedraws();
        if (m_options->userName() == OptionsFields::unnamedUser)
            m_stores.delegate().showUserDialog();
    });
}

void OptionsDialog::takeRow(const SqlResult::Row& row)
{
    // One damaged value must not cost the user the others, their identity among them.
    OptionsFields fields = m_options->fields();
    // Values and fields are matched by position. The iterator moves on before `set` can throw, so
    // a skipped value keeps its default and does not shift those after it.
    auto value = row.begin();
    for (const auto& field : m_stores.schema().options.fields()) {
        try {
            field.set(fields, *value++);
        } catch (const DecodeError& error) {
            qWarning() << "Skipping the setting" << field.column.name << "because:" << error.what();
        }
    }
    m_options->init(std::move(fields));
}

void OptionsDialog::persistOptions()
{
    m_stores.conn().execute(m_stores.schema().options.writeRecord(m_options->fields()));
}

void OptionsDialog::writeChanges()
{
    // Taking the keys empties the change list, so the next write holds only newer changes.
    if (auto statement = m_stores.schema().options.writeChanges(m_options->fields(), m_options->takeUpdateThis()))
        m_stores.conn().execute(std::move(*statement));
}

void OptionsDialog::resortProfile()
{
    // The rows never change, so those that the list screen holds stay valid.
    if (!m_dateSortedList.empty())
        return;
    m_dateSortedList = settingsSections(m_options);
    append(m_dateSortedList, m_infos);
}

} // namespace dozu
