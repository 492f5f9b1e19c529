/*
 * Runs a transfer through the callbacks of PrenosDokumenta: the document is exported, the unit's
 * connection string is found, and the file is imported and, if the user agrees, posted there. The
 * export runs before the unit's database is opened.
 */
#include "core/racunari/PrenosNaPoslovnuJedinicu.h"

#include "core/NaBazi.h"
#include "core/Tajne.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/racunari/clsRacunari.h"
#include "data/Greska.h"

#include <QDebug>
#include "data/Tekst.h"

namespace zorel::racunari {

bool PrenesiNaPoslovnuJedinicu(const PrenosDokumenta& p) {
    const QString naslov = s("Prenos");
    const QString neuspeh = s("Prenos na poslovnu jedinicu nije uspeo: ");
    QString fajl;
    try {
        if (p.izvezi) fajl = p.izvezi();
    } catch (const std::exception& e) {
        modOpsti::PrikaziGresku(naslov, neuspeh, Tajne::UzrokZaPrikaz(e));
        return false;
    }
    if (fajl.isEmpty()) return false;
    clsRacunari racunari;
    racunari.Izlistaj();
    QString kon;
    // Rows come in Rac_Id order, so the first computer with the ordinal wins.
    for (RecordSet r = racunari.rsLista.Clone(); r.IsOpen() && !r.Eof(); r.MoveNext())
        if (r.value(s("Pj_Red_Br")).toInt() == p.rbrLagera) {
            kon = modStandardneFunkcije::DajTekstPolja(r.value(s("Rac_ConnectionString")));
            break;
        }
    if (kon.isEmpty()) return false;
    const QString maskiran = Tajne::MaskirajLozinku(kon);
    try {
        // jedinica lives until the end of the try block, so import, question and posting all
        // happen while it exists; it is destroyed before the handler below runs.
        const NaBazi jedinica(s("cnPoslovnaJedinica"), kon, naslov,
                              s("Veza sa bazom poslovne jedinice nije uspostavljena."), true);
        qInfo().noquote() << "Prenos" << p.opis << "na poslovnu jedinicu:" << maskiran;
        const int novi = p.uvezi(fajl, p.rbrLagera);
        if (novi <= 0) throw Greska(naslov, p.nijePrenet);
        // A declined question only skips the posting; the import stands and the result is true.
        if (modOpsti::PrikaziPoruku(3, 3, naslov, p.pitanje) == modOpsti::IzlazDa &&
            p.proknjizi(novi))
            modOpsti::PrikaziPoruku(1, 1, naslov, p.proknjizen);
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrikaziGresku(naslov, neuspeh,
                                Tajne::UzrokZaPrikaz(e) + s(" (") + maskiran + u')');
        return false;
    }
}

}  // namespace zorel::racunari
