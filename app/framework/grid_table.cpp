/*
 * Implements the grid table. It owns its columns, keeps their row counts in step with rowCount_ in
 * whole row groups, and relays column value changes as cellChanged signals. Each table registers
 * itself on construction, taking its identifier from the registry, and removes itself on
 * destruction. The column description is a count, then each column's definition, then the graphic
 * parameters. It is read back in the same order and replaces every column. Duplicate builds a
 * sub-table that uses this table as its template.
 */
#include "framework/grid_table.h"

#include "framework/column_kinds.h"
#include "framework/enum_column.h"
#include "framework/errors.h"
#include "framework/table_column.h"
#include "framework/table_registry.h"
#include "framework/value_stream.h"

#include <algorithm>

namespace korvex::app {

// Tables built this way go into the registry given by TTableRegistry::Plain().
TGridTable::TGridTable(TGridTable* owner) : TGridTable(TTableRegistry::Plain(), owner) {}

TGridTable::TGridTable(TTableRegistry& registry, TGridTable* owner)
    : registry_(registry), owner_(owner), units_(owner ? owner->Units() : UnitSystem::English) {
    // The registry picks the starting identifier.
    identifier_ = registry_.Add(this);
}

TGridTable::~TGridTable() {
    // Columns are destroyed while the table is still registered.
    columns_.clear();
    registry_.Remove(this);
}

void TGridTable::SetIdentifier(int identifier) {
    if (identifier < 0) return;
    // A swap: if table B holds 7 and this table holds 3, SetIdentifier(7) gives B the 3 and this
    // table the 7.
    if (TGridTable* other = registry_.FindIdentifier(identifier); other && other != this)
        other->identifier_ = identifier_;
    identifier_ = identifier;
}

void TGridTable::SetMinRows(int minRows) {
    if (minRows <= 0) throw EInvalidOperation(QStringLiteral("Value must be greater than 0"));
    minRows_ = minRows;
}

void TGridTable::SetUnits(UnitSystem system) {
    system = ClampUnits(system);
    if (system == units_) return;
    for (const auto& column : columns_) column->ConvertUnits(system);
    units_ = system;
    emit tableChanged();
}

void TGridTable::SetRowCount(int count) {
    // Rows are added a whole group at a time, so a column can end up with more rows than asked
    // for. With a count of 5 and a group of 2, an empty column grows to 6 rows, and rowCount_ is
    // read back from the first column. With no columns, the count is stored as given.
    count = std::max(0, count);
    for (const auto& column : columns_) {
        while (column->RowCount() > count) column->DeleteRow(column->RowCount() - 1);
        while (column->RowCount() < count) column->InsertRows(column->RowCount(), rowGroup_);
    }
    rowCount_ = columns_.empty() ? count : columns_.front()->RowCount();
}

void TGridTable::AppendGroup() {
    for (const auto& column : columns_) column->InsertRows(column->RowCount(), rowGroup_);
    rowCount_ += rowGroup_;
    emit tableChanged();
}

void TGridTable::InsertGroup(int row) {
    // Groups align to multiples of the row group: row 5 with a group of 2 starts at 4.
    const int start = GroupStart(row);
    for (const auto& column : columns_) column->InsertRows(start, rowGroup_);
    rowCount_ += rowGroup_;
    emit tableChanged();
}

void TGridTable::DeleteGroup(int row) {
    const int start = GroupStart(row);
    // The last group may be short: with 5 rows and a group of 2, deleting at row 4 removes only
    // one row.
    const int count = std::min(rowGroup_, rowCount_ - start);
    for (const auto& column : columns_)
        for (int i = 0; i < count; ++i) column->DeleteRow(start);
    rowCount_ -= std::max(0, count);
    emit tableChanged();
}

int TGridTable::IndexOf(const TColumn* column) const {
    const auto it = std::find_if(columns_.begin(), columns_.end(), [&](const auto& c) { return c.get() == column; });
    return it == columns_.end() ? -1 : static_cast<int>(it - columns_.begin());
}

int TGridTable::VisibleColumnCount() const {
    return static_cast<int>(std::count_if(columns_.begin(), columns_.end(), [](const auto& c) { return c->Visible(); }));
}

TColumn* TGridTable::VisibleColumn(int i) const {
    for (const auto& column : columns_)
        if (column->Visible() && i-- == 0) return column.get();
    throw EInvalidOperation(QStringLiteral("Index out of bounds"));
}

int TGridTable::VisibleIndexOf(const TColumn* column) const {
    int index = 0;
    for (const auto& c : columns_) {
        // A hidden column has no visible index.
        if (c.get() == column) return c->Visible() ? index : -1;
        if (c->Visible()) ++index;
    }
    return -1;
}

int TGridTable::HeaderRowCount() const {
    int count = 0;
    for (const auto& column : columns_)
        if (column->Visible()) count = std::max(count, column->CaptionLineCount());
    return count;
}

void TGridTable::FillColumn(TColumn& column) {
    while (column.RowCount() < rowCount_) column.InsertRows(column.RowCount(), std::min(rowGroup_, rowCount_ - column.RowCount()));
}

TColumn* TGridTable::AddColumn(std::unique_ptr<TColumn> column) {
    // The table is set before filling, so column code that looks at its table while rows are made
    // finds it.
    column->SetTable(this);
    columns_.push_back(std::move(column));
    FillColumn(*columns_.back());
    // A new column may be the first column or a table column, so the template lists are resized
    // after every add.
    SynchroniseTemplates();
    return columns_.back().get();
}

void TGridTable::EnterText(int column, int row, const QString& text) {
    Column(column)->SetText(row, text);
    SetChanged(true);
}

bool TGridTable::IsChanged() const {
    return changed_ || std::any_of(columns_.begin(), columns_.end(), [](const auto& c) { return c->IsChanged(); });
}

void TGridTable::SetChanged(bool changed) {
    changed_ = changed;
    // Clearing the flag also clears every column's flag; setting it touches only the table's own
    // flag.
    if (!changed)
        for (const auto& column : columns_) column->ResetChanged();
}

QString TGridTable::WindowTitle() const {
    QString numbers;
    // Walks up the owner chain, putting each positive number in front: a table numbered 2 inside
    // one numbered 3 gives "Caption  3 2", and a top-level table gives "Caption ".
    for (const TGridTable* level = this; level; level = level->owner_)
        if (level->number_ > 0) numbers.prepend(QStringLiteral(" %1").arg(level->number_));
    return caption_ + u' ' + numbers;
}

void TGridTable::SynchroniseTemplates() {
    const auto* selector = columns_.empty() ? nullptr : dynamic_cast<const TEnumColumn*>(columns_.front().get());
    // The item count of an enumeration in the first column, else 1.
    const int count = selector ? static_cast<int>(selector->Items().size()) : 1;
    for (const auto& column : columns_)
        if (auto* tableColumn = dynamic_cast<TTableColumn*>(column.get())) tableColumn->ResizeTemplates(count);
}

std::unique_ptr<TGridTable> TGridTable::NewTable(TGridTable* owner) const {
    return std::make_unique<TGridTable>(owner);
}

std::unique_ptr<TGridTable> TGridTable::Duplicate(TGridTable* owner, int number) const {
    auto copy = NewTable(owner);
    copy->caption_ = caption_;
    copy->comments_ = comments_;
    copy->topLeft_ = topLeft_;
    copy->rowCaptions_ = rowCaptions_;
    copy->helpPicture_ = helpPicture_;
    copy->minRows_ = minRows_;
    copy->maxRows_ = maxRows_;
    copy->number_ = number;
    copy->origin_ = this;
    // The copy starts with MinRows rows before the columns are added, so each cloned column is
    // filled to that count.
    copy->rowCount_ = minRows_;
    CopySettingsTo(*copy);
    for (const auto& column : columns_) copy->AddColumn(column->Clone());
    return copy;
}

QString TGridTable::RowLabel(int row) const {
    // With a group of 2 and no caption for it, row 5 is labelled "3".
    return row < rowCaptions_.size() ? rowCaptions_[row] : QString::number(row / rowGroup_ + 1);
}

void TGridTable::ColumnValueChanged(const TColumn* column, int row) {
    const int index = IndexOf(column);
    // A change in a first-column enumeration rebuilds that row in the first table column only.
    if (index == 0 && column->Kind() == TColumnKind::Enum) {
        for (const auto& c : columns_)
            if (auto* tableColumn = dynamic_cast<TTableColumn*>(c.get())) {
                tableColumn->RecreateRow(row);
                break;
            }
    }
    emit cellChanged(index, row);
}

QByteArray TGridTable::WriteColumns() const {
    TValueWriter writer;
    writer.WriteInteger(ColumnCount());
    for (const auto& column : columns_) column->Write(writer);
    WriteGraphicParameters(writer);
    return writer.Bytes();
}

std::unique_ptr<TColumn> TGridTable::ReadColumn(TValueReader& reader, int index) {
    const int code = reader.ReadInteger();
    auto column = CreateColumn(code);
    // A kind code for which CreateColumn gives no column ends the read.
    if (!column) throw EReadError(QStringLiteral("Error Column Class not defined"));
    try {
        // The table is set before Read, so the definition can refer to it.
        column->SetTable(this);
        column->Read(reader);
    } catch (const EKorvexError& e) {
        // The column's error is wrapped with the column's index.
        throw EReadError(QString::asprintf("Error occured when creating column %d: %s", index, qPrintable(e.Message())));
    }
    return column;
}

void TGridTable::ReadColumns(const QByteArray& description) {
    TValueReader reader(description);
    int count = 0;
    try {
        count = reader.ReadInteger();
    } catch (const EReadError&) {
        throw EReadError(QStringLiteral("Error reading column count"));
    }
    // Existing columns are dropped only after the count has been read.
    columns_.clear();
    // Each column is filled to the current row count as it is added.
    for (int i = 0; i < count; ++i) AddColumn(ReadColumn(reader, i));
    SynchroniseTemplates();
    ReadGraphicParameters(reader);
    emit tableChanged();
}

}  // namespace korvex::app
