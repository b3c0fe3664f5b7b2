// Where an object's events come from; the value is also the item index of the data source list.
#pragma once

enum DataSourceKind {
    DS_CSV_LOCAL = 0,
    DS_CSV_ONLINE = 1,
    DS_MYSQL_ONLINE = 2,
    DS_ACCESS_LOCAL = 3,
    DS_JSON_ONLINE = 4,
    DS_NONE = 5,
};

// True for the data sources whose events the web server reads: their page is PHP (index.php).
inline bool IsServerSideKind(int nDataSource)
{
    return nDataSource == DS_CSV_ONLINE || nDataSource == DS_MYSQL_ONLINE || nDataSource == DS_JSON_ONLINE;
}
