// IniCitac: the reader of "klijent.ini" with the profile-string rules. QSettings is not used:
// it treats backslashes as escapes and commas as list separators, and the file holds both.
#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace zorel {

class IniCitac {
  public:
    // Longest value handed out; the system reader copies into room for 255 characters.
    static constexpr int NajvecaDuzina = 254;

    // Parses the bytes of a file: UTF-8, or Windows-1250 when they are not valid UTF-8.
    explicit IniCitac(const QByteArray& sadrzaj);

    // The value, or nothing when the section or key is missing.
    std::optional<QString> vrednost(const QString& sekcija, const QString& kljuc) const;

    // The value from a file, parsed once per path and modification; the default when the
    // file, the section or the key is missing.
    static QString Citaj(const QString& fajl, const QString& sekcija, const QString& kljuc,
                         const QString& podrazumevano);

  private:
    // Section -> key -> value; names case-folded.
    QHash<QString, QHash<QString, QString>> sekcije_;
};

}  // namespace zorel
