-- @verzija 1
-- Cost types of incoming invoices. A type for non-deductible VAT names the goods-type mark
-- (Tipovi_Roba.Tr_Oznaka) whose goods it takes over when their VAT is not deductible.
CREATE TABLE Tipovi_Ulaznih_Racuna (
    Tur_Id @ID@,
    Tur_NAZIV VARCHAR(100),
    Tur_Oznaka VARCHAR(20),
    Tur_Odbija_PDV LOGICKI DEFAULT -1 NOT NULL,
    Tur_Neodbitni_Tr_Oznaka VARCHAR(20)
);
CREATE INDEX IX_Tipovi_Ulaznih_Racuna_Neodbitni ON Tipovi_Ulaznih_Racuna (Tur_Neodbitni_Tr_Oznaka);
-- @verzija 2
-- The account of a cost type and its column of the purchase book.
ALTER TABLE Tipovi_Ulaznih_Racuna ADD COLUMN Kon_Id INTEGER;
ALTER TABLE Tipovi_Ulaznih_Racuna ADD COLUMN Tur_Kolona_U_PK INTEGER DEFAULT 0;
