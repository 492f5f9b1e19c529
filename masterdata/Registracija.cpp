/*
 * Hooks the master data into the program at start-up. Registruj passes the menu, the partner
 * schema and the procedures of the subfolders to their registers, then fills a set of callbacks,
 * UslugeFirme, through which forms are opened and lists read without including this folder's
 * headers. The callbacks run later, on demand; those that need a form or class object make a new
 * one at each call.
 */
#include "masterdata/Registracija.h"

#include "core/Modalno.h"
#include "core/firme/UslugeFirme.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/firme/F_Komitenti_Det.h"
#include "masterdata/firme/F_Komitenti_List.h"
#include "masterdata/organizacija/clsOJ.h"
#include "masterdata/partneri/F_PL_Det.h"

namespace zorel::masterdata {

// Defined in masterdata/Meni.cpp and declared here without a header, like the functions below; a
// rename there must be repeated here or the link fails.
void registrujMeni();

namespace partneri {
void registrujProcedure();
void registrujProcedureIzbora();
void registrujIzbore();
void registrujRegistre();
void registrujAdresar();
}  // namespace partneri
namespace kontakti {
void Registruj();
}
namespace sifarnici {
void Registruj();
}
namespace mesta {
void Registruj();
}
namespace organizacija {
void Registruj();
}
namespace osobe {
void Registruj();
}
namespace klasifikacija {
void Registruj();
}
namespace artikli {
void Registruj();
}
namespace knjige {
void Registruj();
}
namespace cenovnici {
void Registruj();
}
namespace valute {
void Registruj();
}
namespace placanja {
void Registruj();
}

void Registruj() {
    registrujMeni();
    Shema::registruj({QStringLiteral("masterdata.partneri"),
                      30,
                      QStringLiteral(":/masterdata/partneri/schema.sql"),
                      {}});
    partneri::registrujProcedure();
    partneri::registrujProcedureIzbora();
    partneri::registrujIzbore();
    partneri::registrujRegistre();
    partneri::registrujAdresar();
    kontakti::Registruj();
    sifarnici::Registruj();
    mesta::Registruj();
    organizacija::Registruj();
    osobe::Registruj();
    klasifikacija::Registruj();
    artikli::Registruj();
    knjige::Registruj();
    cenovnici::Registruj();
    valute::Registruj();
    placanja::Registruj();

    UslugeFirme::Usluge u;
    u.prikaziKomitenta = [](int editMod, int komId) {
        return F_Komitenti_Det::Prikazi(editMod, komId);
    };
    u.prikaziPravnoLice = [](int editMod, int plId) {
        // The form lives on the stack for the length of the modal call; its mode and partner are
        // set before it is shown.
        F_PL_Det f;
        f.EditMod = editMod;
        f.Pl_Id = plId;
        Modalno::PrikaziModalno(&f);
    };
    // The set is returned by value, because oj ends with the call.
    u.organizacioneJedinice = [] {
        clsOJ oj;
        oj.Izlistaj();
        return oj.rsLista;
    };
    u.ojKorisnika = [](int korId) {
        clsOJ oj;
        oj.IzlistajPoKorisniku(korId);
        return oj.rsListaPoKorisniku;
    };
    u.postojeSerijskiBrojevi = [](int komId) {
        return clsSerijskiBrojevi().PostojeSerijskiBrojevi(komId);
    };
    UslugeFirme::postavi(u);
    modMetod::registruj(QStringLiteral("F_Komitenti_List"),
                        {[] { return new F_Komitenti_List; }, {QStringLiteral("Show")}});
}

}  // namespace zorel::masterdata
