-- Twin of the engine's tight loop: ten million rounds of k=k+1 with a local k.
-- Prints the median of 15 repetitions in nanoseconds a round.
local rounds = 10000000
local samples = {}
for r = 1, 15 do
  local start = os.clock()
  local k = 0
  while k < rounds do k = k + 1 end
  samples[r] = (os.clock() - start) / rounds * 1e9
end
table.sort(samples)
print(string.format("%.2f", samples[8]))
