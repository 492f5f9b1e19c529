-- @verzija 1
INSERT INTO Parametri (Par_Naziv, Par_Vrednost) VALUES ('DADEZARI PIB', '');
