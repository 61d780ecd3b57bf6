-- One account of the demo data sends: {CODE} of company {COMPANY}, at the test integrator's address ({URL})
-- and at once; every other account is switched off.
UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0
WHERE NOT (COMPANYID = {COMPANY} AND ENTEGRATORCODE = '{CODE}');
UPDATE EINVENTEGRATOR SET SENDINGTIME = 0,
    WSURL = REPLACE(WSURL, 'http://127.0.0.1:8090', '{URL}'),
    TOKENURL = REPLACE(TOKENURL, 'http://127.0.0.1:8090', '{URL}'),
    GULURL = REPLACE(GULURL, 'http://127.0.0.1:8090', '{URL}'),
    DESPATCH_WSURL = REPLACE(DESPATCH_WSURL, 'http://127.0.0.1:8090', '{URL}'),
    GROWER_WSURL = REPLACE(GROWER_WSURL, 'http://127.0.0.1:8090', '{URL}');
