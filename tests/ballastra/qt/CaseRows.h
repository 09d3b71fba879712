#pragma once

// QtTest's side of the case tables both programs' tests share (tests/ballastra/cases/): a test's data rows
// made from a table, and the name of a case in a test's own loop.

#include <QStringList>
#include <QTest>

#include <cstddef>
#include <string>
#include <vector>

// The rows of a test's data, one per case of a shared table and named after it; CaseOfRow gives the test
// its row's case.
template <typename Case, std::size_t N>
void RowPerCase(const Case (&table)[N])
{
    QTest::addColumn<int>("row");
    for (const Case& c : table)
        QTest::newRow(c.name) << int(&c - table);
}
template <typename Case, std::size_t N>
const Case& CaseOfRow(const Case (&table)[N])
{
    QFETCH(int, row);
    return table[row];
}

// Names a case of a test's loop in the output when the test fails within the case.
class CaseTrace {
public:
    explicit CaseTrace(const char* name)
        : name_(name)
    {}
    ~CaseTrace()
    {
        if (QTest::currentTestFailed())
            qWarning("in the case \"%s\"", name_);
    }
    CaseTrace(const CaseTrace&) = delete;
    CaseTrace& operator=(const CaseTrace&) = delete;

private:
    const char* name_;
};

// A table's texts as the Qt tests compare them.
inline QString Text(const char* text)
{
    return QString::fromUtf8(text);
}
inline QStringList Texts(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}
