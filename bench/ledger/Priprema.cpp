#include "bench/ledger/Priprema.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

#include <QSqlError>

#include <algorithm>
#include <cstdio>

namespace zorel::bench {

QSqlDatabase otvoriGlavnu(const Motor& m, const char* ime) {
    const QSqlDatabase db = modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), m.novaBaza(ime));
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    return db;
}

void zatvoriGlavnu(QSqlDatabase& db) {
    db = QSqlDatabase();
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
}

std::vector<int> kontniPlan(const QSqlDatabase& db, int komId, int n) {
    std::vector<int> r;
    Transakcija t(db);
    QSqlQuery q(db);
    q.prepare(
        s("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv, Kon_Aktivan, Kon_Pasivan, "
          "Kon_PLFL_Analitika) "
          "VALUES (?, ?, ?, 0, 0, 0) RETURNING Kon_Id"));
    for (int i = 0; i < n; ++i) {
        q.bindValue(0, komId);
        q.bindValue(1, QString::number(1000 + i * 7));
        q.bindValue(2, s("Konto %1").arg(1000 + i * 7));
        if (!q.exec() || !q.next())
            throw Greska(s("Bench"), s("INSERT konta nije uspeo: ") + q.lastError().text());
        r.push_back(q.value(0).toInt());
        q.finish();
    }
    t.Potvrdi();
    return r;
}

double medijana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// ---- multi-row insert ----

namespace {
QString naredba(const QString& tabela, const QStringList& kolone, int redova) {
    QString mesta = QLatin1Char('(') +
                    QStringList(QList<QString>(kolone.size(), s("?"))).join(QLatin1Char(',')) +
                    QLatin1Char(')');
    QStringList svi;
    for (int i = 0; i < redova; ++i) svi << mesta;
    return s("INSERT INTO ") + Dijalekt::navedi(tabela) + s(" (") + kolone.join(QLatin1Char(',')) +
           s(") VALUES ") + svi.join(QLatin1Char(','));
}
}  // namespace

VisestrukiUpis::VisestrukiUpis(const QSqlDatabase& db, const QString& tabela,
                               const QStringList& kolone, int uNaredbi)
    : db_(db), tabela_(tabela), kolone_(kolone), uNaredbi_(uNaredbi), puna_(db) {
    for (const QString& k : kolone) Dijalekt::navedi(k);
}

VisestrukiUpis::~VisestrukiUpis() = default;

void VisestrukiUpis::dodaj(const std::vector<QVariant>& red) {
    if (int(red.size()) != kolone_.size())
        throw Greska(s("Bench"), s("Broj vrednosti se ne slaze"));
    red_.insert(red_.end(), red.begin(), red.end());
    if (int(red_.size()) == uNaredbi_ * kolone_.size()) posalji(uNaredbi_);
}

void VisestrukiUpis::zavrsi() {
    if (!red_.empty()) posalji(int(red_.size()) / kolone_.size());
}

void VisestrukiUpis::posalji(int redova) {
    const auto m = Dijalekt::motor(db_);
    QSqlQuery ostatak(db_);
    QSqlQuery* q = &puna_;
    if (redova == uNaredbi_) {
        if (!pripremljena_ && !puna_.prepare(naredba(tabela_, kolone_, redova)))
            throw Greska(s("Bench"), puna_.lastError().text());
        pripremljena_ = true;
    } else {
        if (!ostatak.prepare(naredba(tabela_, kolone_, redova)))
            throw Greska(s("Bench"), ostatak.lastError().text());
        q = &ostatak;
    }
    for (size_t i = 0; i < red_.size(); ++i)
        q->bindValue(int(i), Dijalekt::zaVezivanje(m, red_[i]));
    if (!q->exec())
        throw Greska(s("Bench"), s("INSERT u ") + tabela_ + s(": ") + q->lastError().text());
    red_.clear();
}

// ---- messages ----

BrojacPoruka::BrojacPoruka() { modOpsti::postaviRukovaocaPorukama(this); }
BrojacPoruka::~BrojacPoruka() { modOpsti::postaviRukovaocaPorukama(nullptr); }

int BrojacPoruka::poruka(int, int, const QString& naslov, const QString& tekst) {
    ++broj;
    if (broj <= 5) std::fprintf(stderr, "poruka: %s: %s\n", qPrintable(naslov), qPrintable(tekst));
    return modOpsti::IzlazNe;
}

void BrojacPoruka::obavestenje(const QString& tekst, const QString& naslov) {
    ++broj;
    if (broj <= 5)
        std::fprintf(stderr, "obavestenje: %s: %s\n", qPrintable(naslov), qPrintable(tekst));
}

}  // namespace zorel::bench
