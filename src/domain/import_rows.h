// The accepted rows of an import file, kept compactly: a sheet of a million lines is held in a few
// bytes more than its own, not as a million products of heap strings. Each row is one record in a
// single buffer (its texts as UTF-8, its figures in as few bytes as they take) and is made a
// ProductEntry only when it is asked for, one at a time. Copies share the buffer.
#pragma once

#include "domain/product_rules.h"

#include <QByteArray>
#include <QList>

#include <initializer_list>
#include <iterator>
#include <optional>

namespace products {

class ImportRows {
public:
    ImportRows() = default;
    ImportRows(std::initializer_list<ProductEntry> rows);

    qsizetype size() const { return m_starts.size(); }
    bool isEmpty() const { return m_starts.isEmpty(); }
    ProductEntry at(qsizetype index) const;
    ProductEntry first() const { return at(0); }
    ProductEntry last() const { return at(size() - 1); }

    void append(const ProductEntry& row);
    ImportRows& operator<<(const ProductEntry& row) {
        append(row);
        return *this;
    }
    // The row at `index` becomes `row`; its former record stays behind unused.
    void replace(qsizetype index, const ProductEntry& row);

    // The bytes the rows keep: the records and the index of where each starts.
    qsizetype retainedBytes() const;
    // Room for records of `bytes` in all, so that a sheet's rows are not copied as they grow.
    void reserveBytes(qsizetype bytes) { m_records.reserve(bytes); }
    // Gives back what was reserved for rows to come.
    void squeeze() {
        m_records.squeeze();
        m_starts.squeeze();
    }

    // Reads each row as a ProductEntry made for it.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ProductEntry;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = ProductEntry;

        const_iterator() = default;
        const_iterator(const ImportRows* rows, qsizetype index) : m_rows(rows), m_index(index) {}
        ProductEntry operator*() const { return m_rows->at(m_index); }
        const_iterator& operator++() {
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

    private:
        const ImportRows* m_rows = nullptr;
        qsizetype m_index = 0;
    };

    // Lends each row as a ProductEntry; what is changed in it is kept when the iterator moves on.
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ProductEntry;
        using difference_type = qsizetype;
        using pointer = ProductEntry*;
        using reference = ProductEntry&;

        iterator() = default;
        iterator(ImportRows* rows, qsizetype index) : m_rows(rows), m_index(index) {}
        iterator(const iterator& other) : m_rows(other.m_rows), m_index(other.m_index) {}
        iterator& operator=(const iterator& other);
        ~iterator() { keep(); }
        ProductEntry& operator*();
        iterator& operator++();
        bool operator==(const iterator& other) const { return m_index == other.m_index; }

    private:
        void keep();
        ImportRows* m_rows = nullptr;
        qsizetype m_index = 0;
        std::optional<ProductEntry> m_lent;
    };

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }

private:
    static QByteArray record(const ProductEntry& row);
    QByteArray m_records;      // every row's record, one after another
    QList<qsizetype> m_starts; // where each row's record starts, in file order
};

} // namespace products
