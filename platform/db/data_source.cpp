/*
 * Passes a dataset's changes on to links and subscribed functions. Source and link, like source
 * and dataset, point at each other with plain pointers, so each setter and destructor here unhooks
 * the old partner before the pointer goes. A change enters through notify(), which drops it while
 * the source is disabled, and broadcast() delivers it, links first and then functions.
 */
#include "platform/db/data_source.hpp"

#include "platform/db/query.hpp"

#include <algorithm>

namespace db {

DataLink::~DataLink()
{
    if (m_source)
        m_source->removeLink(this);
}

void DataLink::setDataSource(DataSource* source)
{
    if (source == m_source)
        return;
    const bool wasActive = active();
    if (m_source)
        m_source->removeLink(this);
    m_source = source;
    if (m_source)
        m_source->addLink(this);
    // Silent only when the link was inactive before and still is; going from one open dataset to
    // another is reported, because the data differs.
    if (active() != wasActive || active())
        activeChanged();
}

Query* DataLink::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

bool DataLink::active() const
{
    return m_source && m_source->enabled() && m_source->dataSet() && m_source->dataSet()->active();
}

DataSource::DataSource(Query* dataSet)
{
    setDataSet(dataSet);
}

DataSource::~DataSource()
{
    if (m_dataSet)
        m_dataSet->removeSource(this);
    m_dataSet = nullptr;
    // The links are detached before they are told, so active() already answers false inside
    // activeChanged(). Subscribed functions are not called.
    const auto links = m_links;
    m_links.clear();
    for (DataLink* link : links) {
        link->m_source = nullptr;
        link->activeChanged();
    }
}

void DataSource::setDataSet(Query* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    if (m_dataSet)
        m_dataSet->removeSource(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->addSource(this);
    notify(DataChange::Active, nullptr);
}

void DataSource::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    broadcast(DataChange::Active, nullptr);  // heard either way: the links show or blank
}

DataSetState DataSource::state() const
{
    // A disabled source reports Inactive even over an open dataset; edit() asks the dataset itself
    // and ignores the enabled flag.
    return m_enabled && m_dataSet ? m_dataSet->state() : DataSetState::Inactive;
}

bool DataSource::edit()
{
    if (!m_dataSet || !m_dataSet->active())
        return false;
    if (m_autoEdit && m_dataSet->state() == DataSetState::Browse)
        m_dataSet->edit();
    // Read again after the attempt. With autoEdit off a browsing dataset stays in Browse and the
    // answer is false; one already in Insert is left alone and gives true.
    const DataSetState now = m_dataSet->state();
    return now == DataSetState::Edit || now == DataSetState::Insert;
}

int DataSource::subscribe(Observer observer)
{
    // Ids start at 1 and are not reused after unsubscribe().
    m_observers.emplace_back(++m_nextId, std::move(observer));
    return m_nextId;
}

void DataSource::unsubscribe(int id)
{
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                     [id](const auto& entry) { return entry.first == id; }),
                      m_observers.end());
}

void DataSource::addLink(DataLink* link)
{
    // A link is held once, so it hears each change once.
    if (std::find(m_links.begin(), m_links.end(), link) == m_links.end())
        m_links.push_back(link);
}

void DataSource::removeLink(DataLink* link)
{
    m_links.erase(std::remove(m_links.begin(), m_links.end(), link), m_links.end());
}

void DataSource::notify(DataChange change, Field* field)
{
    if (m_enabled)
        broadcast(change, field);
}

void DataSource::broadcast(DataChange change, Field* field)
{
    // Callbacks may hook or unhook links, which would invalidate iteration over m_links. The copy
    // is walked instead, and each pointer is looked up in the live list before use, because an
    // unhooked link may already be destroyed. Links added meanwhile hear the next change.
    const auto links = m_links;
    for (DataLink* link : links) {
        if (std::find(m_links.begin(), m_links.end(), link) == m_links.end())
            continue;  // unhooked by an earlier observer
        switch (change) {
        case DataChange::Active: link->activeChanged(); break;
        case DataChange::State: link->stateChanged(); break;
        // The one change that dereferences field, so its sender must pass a non-null one.
        case DataChange::Field: link->fieldChanged(*field); break;
        case DataChange::Record: link->recordChanged(); break;
        case DataChange::UpdateRecord: link->updateRecord(); break;
        }
    }
    // Copied so that an observer may subscribe or unsubscribe while being called; that takes
    // effect from the next change.
    const auto observers = m_observers;
    for (const auto& [id, observer] : observers)
        observer(change, field);
}

void DataSource::dataSetDestroyed()
{
    // Cleared first, so links asking active() during the notification get false; removeSource() is
    // not called on the dying dataset.
    m_dataSet = nullptr;
    notify(DataChange::Active, nullptr);
}

}
