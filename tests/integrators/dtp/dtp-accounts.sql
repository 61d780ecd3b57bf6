-- Company 1 sends through its four DTP accounts (e-invoice, e-archive, e-despatch, producer receipt), all on
-- the test integrator ({URL} is its address), with a password full of markup characters. Every other account
-- is switched off, so that one tick sends exactly these.
UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0, SENDINGTIME = 0 WHERE ENTEGRATORCODE NOT LIKE 'DTP%';
UPDATE EINVENTEGRATOR SET WSURL = '{URL}/dtp/EFaturaService', DESPATCH_WSURL = '{URL}/dtp/EIrsaliyeService',
    GROWER_WSURL = '{URL}/dtp/EMustahsilService', PASSWORD = 'Dtp&<Gizli>''Parola"', SENDINGTIME = 0
WHERE ENTEGRATORCODE LIKE 'DTP%';
