# Machine tester of the oldest protocol.
family = oldest
name = MACHINE TESTER
fw = 1.05
serial = 0042
firm =   Morvat Elektro
oldest = po8343.oldest
