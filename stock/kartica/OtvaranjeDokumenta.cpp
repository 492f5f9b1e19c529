/*
 * Resolves a document code and a line id to a header id by the registered query, then creates the
 * registered form, presets it and shows it. The presets are set before showing, so the form
 * already has the header id when it appears.
 */
#include "stock/kartica/OtvaranjeDokumenta.h"

#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "data/Upisnik.h"

#include <QWidget>

namespace zorel::OtvaranjeDokumenta {
namespace {

struct Kljuc {
    // The key " ir " is stored and found as "IR".
    static QString normalizuj(const QString& k) { return k.trimmed().toUpper(); }
};

Upisnik<QString, Otvarac, Kljuc>& otvaraci() {
    static Upisnik<QString, Otvarac, Kljuc> u(QStringLiteral("Otvaranje dokumenta"));
    return u;
}

}  // namespace

void registruj(const QString& kod, Otvarac o) { otvaraci().registruj(kod, std::move(o)); }
void odjavi(const QString& kod) { otvaraci().odjavi(kod); }
const Otvarac* nadji(const QString& kod) { return otvaraci().nadji(kod); }
QStringList kodovi() {
    QStringList r;
    for (const auto& [k, o] : otvaraci().unosi()) r << k;
    return r;
}

bool Otvori(const QString& kod, int stavkaId) {
    const Otvarac* o = nadji(kod);
    if (!o || stavkaId <= 0) return false;
    const int id =
        Sql::skalar(modBaza::cnBaza(), o->zaglavlje, {{QStringLiteral("Id"), stavkaId}}).toInt();
    if (id <= 0) return false;
    // Asked before NapraviFormu, because only here can a form that was open earlier be told from
    // one made for this call; only the latter is deleted after the modal run.
    const bool otvorena = modMetod::OtvorenaForma(o->forma) != nullptr;
    QObject* forma = modMetod::NapraviFormu(o->forma);
    if (!forma) {
        modMetod::MeniNijeDefinisan();
        return false;
    }
    forma->setProperty(o->svojstvo.toLatin1().constData(), id);
    if (o->pripremi) o->pripremi(forma, id);
    if (o->modalno) {
        Modalno::PrikaziModalno(forma);
        if (!otvorena) forma->deleteLater();
    } else if (auto* w = qobject_cast<QWidget*>(forma)) {
        modMetod::Prikazi(w);
    }
    return true;
}

}  // namespace zorel::OtvaranjeDokumenta
