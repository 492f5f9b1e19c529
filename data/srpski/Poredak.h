// The order of the collation SRPSKI, in Qt Core alone: the data library registers it on the
// program's connections and the SQLite extension zorel_srpski on any other program's.
#pragma once
#include <QCollator>
#include <QString>
#include <QStringView>

namespace zorel::Srpski {

// The collation's name; unquoted, so one spelling serves both engines.
inline constexpr char kKolacija[] = "SRPSKI";

// -1, 0 or 1.
int poredi(QStringView a, QStringView b);

// A text's place in the order, computed once: comparing two keys is cheap and gives what
// poredi gives for their texts.
class Kljuc {
  public:
    explicit Kljuc(const QString& tekst);
    int poredi(const Kljuc& drugi) const;

  private:
    QCollatorSortKey kljuc_;
    QString tekst_;
};

// The comparison SQLite calls for the collation (sqlite3_create_collation_v2 with SQLITE_UTF8):
// the stored UTF-8 of both texts, in the same order as poredi.
int porediUtf8(void*, int n1, const void* a, int n2, const void* b);

}  // namespace zorel::Srpski
