// The layout suite's book: long names, eight-digit amounts, long narrations, and a customer, an
// account and a product busy enough to fill their tables. Written once; each case opens it afresh,
// or a copy of it when the case writes.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace layout_book {

inline const QDateTime kNow(QDate(2026, 12, 15), QTime(10, 30));

// Points the program's paths, clock and console at `folder` and opens its database afresh.
void installPlatform(const QString& folder);
// Leaves the platform as the suite found it.
void uninstallPlatform();

// The folder the book is written in, written on first use.
QString folder();

// A copy of the book for a case that writes to it; the copy goes with the object.
class BookCopy {
public:
    BookCopy();
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The account (customer or supplier when `parties`) with the most journal lines, and the product
// with the most stock lines: their names as the lists show them.
QString busiestAccount(bool parties);
QString busiestProduct();

// Each case opens the suite's book afresh (or a copy, once `useCopy` is called) and leaves the
// platform as it found it.
template <class Param> class LongBookTest : public testing::TestWithParam<Param> {
protected:
    void SetUp() override { installPlatform(folder()); }
    void useCopy() {
        m_copy = std::make_unique<BookCopy>();
        installPlatform(m_copy->folder());
    }
    void TearDown() override { uninstallPlatform(); }

private:
    std::unique_ptr<BookCopy> m_copy;
};

} // namespace layout_book
