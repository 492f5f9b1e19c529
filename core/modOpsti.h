// modOpsti: parameter entries, the message dialog, error reports, the settings reader and the
// computer's name. Business code reaches the user only through the message handler that the
// data library declares (data/Poruke.h); the widget layer installs the real one and tests
// install their own.
#pragma once
#include "data/Parametar.h"
#include "data/Poruke.h"

#include <QString>
#include <QVariant>

namespace zorel::modOpsti {

using zorel::ListaParametara;
using zorel::Parametar;

Parametar NapraviParametar(const QString& ime, int tip, int velicina, const QVariant& vrednost);

// The message dialog and the error reports: the interface the data library declares.
using Poruke::ImeRacunara;
using Poruke::IzlazDa;
using Poruke::IzlazKlikni;
using Poruke::IzlazNe;
using Poruke::IzlazOdustajem;
using Poruke::postaviRukovaocaPorukama;
using Poruke::PrijaviGresku;
using Poruke::PrikaziGresku;
using Poruke::PrikaziObavestenje;
using Poruke::PrikaziPoruku;
using Poruke::rukovalacPorukama;
using Poruke::RukovalacPorukama;
using Poruke::TekstGreske;
using Poruke::TekstGreskeZaPrikaz;

// Swallows the error: the caller returns its default value.
inline void ZanemariGresku(const QString& /*izvor*/, const QString& /*clan*/) {}

// A value of the settings file (profile-string rules: names without letter case, at most 254
// characters, the default when the file, the section or the key is missing).
QString CitajIni(const QString& fajl, const QString& sekcija, const QString& kljuc,
                 const QString& podrazumevano);

}  // namespace zorel::modOpsti
