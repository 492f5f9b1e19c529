// modStandardneFunkcije: the next ordinal and the next code of a table, per firm and per year
// where the table has those columns.
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"

#include <cmath>
#include <limits>

namespace zorel::modStandardneFunkcije {
namespace {

const QString kIzvor = QStringLiteral("modStandardneFunkcije");

[[noreturn]] void prekoracenje() { throw Greska(kIzvor, QStringLiteral("Overflow"), 6); }

bool jeTabela(const QString& tabela, const char* ime) {
    return tabela.compare(QLatin1String(ime), Qt::CaseInsensitive) == 0;
}

// The WHERE clause of a numbering query and its bindings.
struct Filter {
    QStringList delovi;
    Sql::Vezivanja vez;

    void dodaj(const QString& izraz, const QString& operacija, const QVariant& vrednost,
               const QString& posle = {}) {
        const QString ime = QStringLiteral(":f") + QString::number(vez.size());
        delovi << izraz + operacija + ime + posle;
        vez.push_back({ime, vrednost});
    }
    // A year as a range of whole days, so an index on the date column serves.
    void godina(const QString& kolona, int g) {
        dodaj(kolona, QStringLiteral(" >= "), QDateTime(QDate(g, 1, 1), QTime(0, 0)));
        dodaj(kolona, QStringLiteral(" < "), QDateTime(QDate(g + 1, 1, 1), QTime(0, 0)));
    }
    QString klauzula() const {
        return delovi.isEmpty() ? QString()
                                : QStringLiteral(" WHERE ") + delovi.join(QStringLiteral(" AND "));
    }
};

// The caller's condition, then the firm (cnBaza's table decides) and the current year, as a
// range of the date or, for an index on the year, as the year.
Filter opseg(const QSqlDatabase& db, const QString& tabela, const std::vector<Uslov>& uslov,
             bool bezGodine, bool godinaIzrazom = false) {
    Filter f;
    for (const Uslov& u : uslov) {
        const QString izraz = Dijalekt::navedi(Sql::proveriKolonu(db, tabela, u.kolona));
        if (u.godina)
            f.godina(izraz, u.vrednost.toInt());
        else if (u.vece)
            f.dodaj(izraz, QStringLiteral(" > "), u.vrednost);
        else if (u.vrednost.isNull() && !u.razlicito)
            // A Null value asks for an empty column: Null or 0.
            f.dodaj(QStringLiteral("(") + izraz + QStringLiteral(" IS NULL OR ") + izraz,
                    QStringLiteral(" = "), 0, QStringLiteral(")"));
        else
            f.dodaj(izraz, u.razlicito ? QStringLiteral(" <> ") : QStringLiteral(" = "),
                    u.vrednost);
    }
    if (!jeTabela(tabela, "Komitenti") && !jeTabela(tabela, "Zag_Prenos")) {
        for (const QString& k : Sql::kolone(modBaza::cnBaza(), tabela))
            if (k.compare(QLatin1String("Kom_Id"), Qt::CaseInsensitive) == 0) {
                f.dodaj(Dijalekt::navedi(k), QStringLiteral(" = "), sesija().lngKomId);
                break;
            }
    }
    if (!bezGodine) {
        const QString datum = NadjiKolonu(tabela, QStringLiteral("Datum"));
        if (!datum.isEmpty() && godinaIzrazom)
            f.dodaj(Dijalekt::godina(Dijalekt::motor(db), Dijalekt::navedi(datum)),
                    QStringLiteral(" = "), Sat::danas().year());
        else if (!datum.isEmpty())
            f.godina(Dijalekt::navedi(datum), Sat::danas().year());
    }
    return f;
}

bool jeKolona(const QString& kolona, const char* ime) {
    return kolona.compare(QLatin1String(ime), Qt::CaseInsensitive) == 0;
}

// Ordinals and codes (their leading number, "@VODECI_BROJ(...)@") that an index of the owner's
// schema holds under the firm, the year of the date and the series: the year is compared as
// the index has it, so that the next one is read by one seek.
bool poGodiniUIndeksu(const QString& tabela, const QString& kolona) {
    return (jeTabela(tabela, "Zi_Rac") &&
            (jeKolona(kolona, "Zir_Red_Br") || jeKolona(kolona, "Zir_Br_Dok"))) ||
           (jeTabela(tabela, "Zim_Rac") && jeKolona(kolona, "Zim_Red_Br"));
}

// The largest stored number plus one; a number already at the 64-bit limit has no next one.
QString sledeciOd(const QVariant& maks) {
    if (maks.isNull()) return QStringLiteral("1");
    const qlonglong n = maks.toLongLong();
    if (n == std::numeric_limits<qlonglong>::max()) prekoracenje();
    return QString::number(n + 1);
}

}  // namespace

QString NadjiKolonu(const QString& tabela, const QString& sufiks) {
    if (jeTabela(tabela, "Zag_Prenos")) return QString();
    const QSqlDatabase db = modBaza::cnBaza();
    const bool iDatumKnjizenja = sufiks.toUpper() != QLatin1String("KOM_ID");
    QString nadjena;
    for (const QString& k : Sql::kolone(db, Sql::proveriTabelu(db, tabela)))
        if (k.endsWith(sufiks) || (iDatumKnjizenja && k == QLatin1String("Zur_Datum_Knjizenja")))
            nadjena = k;
    return nadjena;
}

int DajSledeciBroj(const QString& tabela, const QString& kolona, const std::vector<Uslov>& uslov,
                   bool bezGodine, bool naPrenosu) {
    const QSqlDatabase db = naPrenosu ? modBaza::cnPrenos() : modBaza::cnBaza();
    const QString t = Sql::proveriTabelu(db, tabela);
    const QString k = Sql::proveriKolonu(db, t, kolona);
    const Filter f = opseg(db, t, uslov, bezGodine, !naPrenosu && poGodiniUIndeksu(t, k));
    const QVariant maks =
        Sql::skalar(db,
                    QStringLiteral("SELECT Max(") + Dijalekt::navedi(k) +
                        QStringLiteral(") AS Maks FROM ") + Dijalekt::navedi(t) + f.klauzula(),
                    f.vez);
    const double sledeci = ZaokruziNaParno(DajBrojPolja(maks) + 1, 0);
    if (!(std::fabs(sledeci) <= std::numeric_limits<int>::max())) prekoracenje();
    return int(sledeci);
}

QString SufiksGodine() {
    return QStringLiteral("/") +
           QString::number(Sat::danas().year() % 100).rightJustified(2, QLatin1Char('0'));
}

QString DajSledecuSifru(const QString& tabela, const QString& kolona,
                        const std::vector<Uslov>& uslov, int ukupnaDuzina, const QString& prefiks,
                        const QString& sufiks, const QString& dopuna, bool bezGodine) {
    const int sirina = ukupnaDuzina - int(prefiks.size()) - int(sufiks.size());
    if (sirina < 0) prekoracenje();
    const QSqlDatabase db = modBaza::cnBaza();
    const auto m = Dijalekt::motor(db);
    const QString t = Sql::proveriTabelu(db, tabela);
    const QString k = Dijalekt::navedi(Sql::proveriKolonu(db, t, kolona));
    // The leading number of the whole code is that of the part before the suffix when there is
    // no prefix and the suffix does not start with a digit, so the index on it serves.
    const bool poIndeksu = poGodiniUIndeksu(t, k) && prefiks.isEmpty() &&
                           (sufiks.isEmpty() || !(sufiks[0] >= u'0' && sufiks[0] <= u'9'));
    Filter f = opseg(db, t, uslov, bezGodine, poIndeksu);

    // Only codes made of the prefix, something, and the suffix count; the number is the leading
    // digits of the part between them, compared as a number.
    const int okvir = int(prefiks.size() + sufiks.size());
    QString broj = k;
    if (!prefiks.isEmpty() || !sufiks.isEmpty()) {
        f.dodaj(k, QLatin1Char(' ') + Dijalekt::likeBezVelicine(m) + QLatin1Char(' '),
                QString(Dijalekt::escapeLike(prefiks) + QLatin1Char('%') +
                        Dijalekt::escapeLike(sufiks)),
                QStringLiteral(" ESCAPE '\\'"));
        f.dodaj(QStringLiteral("LENGTH(") + k + QLatin1Char(')'), QStringLiteral(" > "), okvir);
    }
    if (!poIndeksu && (!prefiks.isEmpty() || !sufiks.isEmpty())) {
        const QString od = QStringLiteral(":p") + QString::number(f.vez.size());
        const QString bez = QStringLiteral(":s") + QString::number(f.vez.size());
        broj = QStringLiteral("SUBSTR(%1, %2, LENGTH(%1) - %3)").arg(k, od, bez);
        f.vez.push_back({od, int(prefiks.size()) + 1});
        f.vez.push_back({bez, okvir});
    }
    QVariant maks;
    if (poIndeksu) {
        const QString vodeci =
            Dijalekt::ddl(m, QStringLiteral("@VODECI_BROJ(") + k + QStringLiteral(")@"));
        f.delovi << vodeci + QStringLiteral(" IS NOT NULL");
        maks = Sql::skalar(db,
                           QStringLiteral("SELECT ") + vodeci + QStringLiteral(" FROM ") +
                               Dijalekt::navedi(t) + f.klauzula() + QStringLiteral(" ORDER BY ") +
                               vodeci + QStringLiteral(" DESC LIMIT 1"),
                           f.vez);
    } else {
        maks =
            Sql::skalar(db,
                        QStringLiteral("SELECT Max(") + Dijalekt::vodeciBroj(m, broj) +
                            QStringLiteral(") AS Maks FROM ") + Dijalekt::navedi(t) + f.klauzula(),
                        f.vez);
    }
    const QString sledeci = sledeciOd(maks);
    QString sifra;
    for (qsizetype i = sledeci.size(); i < sirina; ++i) sifra += dopuna;
    return prefiks + sifra + sledeci + sufiks;
}

}  // namespace zorel::modStandardneFunkcije
