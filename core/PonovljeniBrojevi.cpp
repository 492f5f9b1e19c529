#include "core/PonovljeniBrojevi.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/prava/PravoServisa.h"
#include "data/Dijalekt.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

#include <exception>
#include <utility>
#include <vector>

namespace zorel::PonovljeniBrojevi {
namespace {

std::vector<std::pair<QString, Citanje>>& registar() {
    static std::vector<std::pair<QString, Citanje>> r;
    return r;
}

QStringList& tabeleCitanja() {
    static QStringList t;
    return t;
}

}  // namespace

void registruj(const QString& vrsta, Citanje citanje) {
    for (auto& [v, c] : registar())
        if (v == vrsta) {
            c = std::move(citanje);
            return;
        }
    registar().emplace_back(vrsta, std::move(citanje));
}

void registruj(const QString& vrsta, const QString& tabela, const QString& kolona,
               const QString& oznaka) {
    if (!tabeleCitanja().contains(tabela, Qt::CaseInsensitive)) tabeleCitanja() << tabela;
    registruj(vrsta, [=] {
        const QSqlDatabase db = modBaza::cnBaza();
        const QString t = Sql::proveriTabelu(db, tabela);
        const QString k = Dijalekt::navedi(Sql::proveriKolonu(db, t, kolona));
        const RecordSet rs =
            Sql::upit(db, QStringLiteral("SELECT DISTINCT ") + k + QStringLiteral(" FROM ") +
                              Dijalekt::navedi(t) + QStringLiteral(" WHERE ") +
                              Dijalekt::navedi(Sql::proveriKolonu(db, t, oznaka)) +
                              QStringLiteral(" <> 0 ORDER BY ") + k);
        QStringList l;
        for (RecordSet r = rs; !r.Eof(); r.MoveNext())
            l << vrsta + QLatin1Char(' ') + r.value(0).toString();
        return l;
    });
}

QStringList tabele() { return tabeleCitanja(); }

QStringList vrste() {
    QStringList l;
    for (const auto& [v, c] : registar()) l << v;
    return l;
}

QStringList procitaj(const QString& vrsta) {
    for (const auto& [v, c] : registar())
        if (v == vrsta) return c();
    return {};
}

QString Poruka(const QStringList& brojevi) {
    return QStringLiteral("Dokumenti sa istim brojem: ") + brojevi.join(QStringLiteral(", "));
}

void ObavestiJednom() {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        if (!db.isOpen() || Transakcija::uToku(db) || !PravoServisa::Ima()) return;
        QStringList brojevi, nove;
        for (const auto& [vrsta, citanje] : registar()) {
            if (Sql::skalar(db,
                            QStringLiteral("SELECT COUNT(*) FROM Ponovljeni_Brojevi WHERE "
                                           "Pb_Vrsta = :v"),
                            {{QStringLiteral("v"), vrsta}})
                    .toInt() > 0)
                continue;
            brojevi << citanje();
            nove << vrsta;
        }
        if (!brojevi.isEmpty())
            modOpsti::PrikaziPoruku(2, 2, QStringLiteral("Zorel"), Poruka(brojevi));
        for (const QString& v : nove)
            Sql::izvrsi(db, QStringLiteral("INSERT INTO Ponovljeni_Brojevi (Pb_Vrsta) VALUES (:v)"),
                        {{QStringLiteral("v"), v}});
    } catch (const std::exception&) {
        // Told at the next sign-in.
    }
}

}  // namespace zorel::PonovljeniBrojevi
