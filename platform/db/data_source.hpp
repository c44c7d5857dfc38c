#pragma once

// DataSource: the link between one dataset (Query) and the things that show or follow it:
// data-aware controls, grids, detail queries. Qt-free; the user-interface layer subscribes.
//
// Observers are either DataLink objects (override the notifications you need) or plain
// functions (subscribe()). They hear, in this order of a change:
//   Active        the dataset opened or closed
//   State         Browse / Edit / Insert changed
//   Field         one field's value changed (the field is passed)
//   Record        another record is current, or the data changed as a whole (open, reopen,
//                 cancel, delete, enableControls); sent after the dataset's AfterScroll
//   UpdateRecord  before post: controls push the text a user is still typing into their
//                 fields
// Nothing is sent while the dataset's controls are disabled (disableControls) or while
// enabled() is false; enableControls sends one Record notification.
// autoEdit (on by default): edit() puts a browsing dataset into Edit, as a control does
// when the user starts typing.
// Ownership: a DataSource owns nothing; a DataLink unhooks itself when destroyed, and a
// DataSource that goes detaches its links (they hear Active).

#include <functional>
#include <vector>

namespace db {

class DataSource;
class Field;
class Query;
enum class DataSetState;

enum class DataChange { Active, State, Field, Record, UpdateRecord };

class DataLink {
public:
    DataLink() = default;
    virtual ~DataLink();
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return m_source; }
    Query* dataSet() const;
    // The data source is enabled and its dataset is open.
    bool active() const;

protected:
    friend class DataSource;
    virtual void activeChanged() {}
    virtual void stateChanged() {}
    virtual void fieldChanged(Field& field) { (void)field; }
    virtual void recordChanged() {}
    virtual void updateRecord() {}

private:
    DataSource* m_source = nullptr;
};

class DataSource {
public:
    using Observer = std::function<void(DataChange change, Field* field)>;

    DataSource() = default;
    explicit DataSource(Query* dataSet);
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    void setDataSet(Query* dataSet);
    Query* dataSet() const { return m_dataSet; }

    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool autoEdit) { m_autoEdit = autoEdit; }
    bool enabled() const { return m_enabled; }
    // Turning a source back on sends Active, so its links show the dataset again.
    void setEnabled(bool enabled);
    DataSetState state() const;

    // Puts the dataset into Edit when autoEdit is on and it is browsing; true when it can
    // take values now (Edit or Insert). Throws what Query::edit() throws.
    bool edit();

    // Returns an id for unsubscribe().
    int subscribe(Observer observer);
    void unsubscribe(int id);

private:
    friend class DataLink;
    friend class Query;
    void addLink(DataLink* link);
    void removeLink(DataLink* link);
    void notify(DataChange change, Field* field);
    void broadcast(DataChange change, Field* field);
    void dataSetDestroyed();

    Query* m_dataSet = nullptr;
    bool m_autoEdit = true;
    bool m_enabled = true;
    std::vector<DataLink*> m_links;
    std::vector<std::pair<int, Observer>> m_observers;
    int m_nextId = 0;
};

}
