# Machine tester of the oldest protocol with records of two machines.
family = oldest
name = MACHINE TESTER
fw = 1.05
serial = 0042
firm =   Morvat Elektro
oldest = download-oldest.oldest
