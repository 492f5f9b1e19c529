/*
 * Sends each opening through one replaceable function and falls back to the desktop service when
 * none is installed.
 */
#include "ui/office/Otvarac.h"

#include <QDesktopServices>
#include <QUrl>

namespace zorel::Otvarac {
namespace {

// Created on first use, so it is ready even if postavi is called during static initialisation.
Funkcija& funkcija() {
    static Funkcija f;
    return f;
}

}  // namespace

void postavi(Funkcija f) { funkcija() = std::move(f); }

void otvori(const QString& putanja) {
    if (funkcija())
        funkcija()(putanja);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(putanja));
}

}  // namespace zorel::Otvarac
