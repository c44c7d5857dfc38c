/*
 * Ties a query to a master data set. When the master's state or record changes, an open detail
 * query closes and, if the master is still active, opens again; a closed one is left alone.
 */
#include "platform/db/detail/query_data.hpp"
#include "platform/db/errors.hpp"

namespace db {

void Query::setDataSource(DataSource* master)
{
    if (master && master->dataSet() == this)
        throw UsageError("A query cannot be its own master");
    m_masterLink.setDataSource(master);
}

void Query::MasterLink::activeChanged()
{
    m_query.masterChanged();
}

void Query::MasterLink::recordChanged()
{
    m_query.masterChanged();
}

void Query::masterChanged()
{
    if (!active())
        return;
    const Query* master = m_masterLink.dataSet();
    if (!master)
        return;
    if (!master->active()) {
        close();
        return;
    }
    close();
    open();
}

void Query::takeMasterValues()
{
    const Query* master = m_masterLink.dataSet();
    if (!master || !master->active())
        return;
    // Names pair the two sides; a parameter without a master field of its name keeps its value.
    for (int i = 0; i < m_params.count(); ++i) {
        Param& param = m_params[i];
        if (const Field* field = master->findField(param.name()))
            param.setFromField(*field);
    }
}

}
